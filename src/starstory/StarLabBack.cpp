/*
 * Shows the laboratory background with its two lights, then fades them out together and reports
 * the end through CONFIRM_FADE_END. Everything is set up and started in init; there is no update
 * method, and the timing rests on the actions alone.
 */
#include "starstory/StarLabBack.h"

#include "data/StarStoryTag.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"

namespace starstory {

namespace {

constexpr float kPictureScale = 1.875f;

} // namespace

StarLabBack* StarLabBack::create() {
    return engine::createAutoreleased<StarLabBack>();
}

bool StarLabBack::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY_CLASS_BACK_LAB);
    addConfirm(CONFIRM_FADE_END);
    const engine::Vec2 centre(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    bool first = true;
    for (const char* file : {"back_star.png", "effect_light_left.png", "effect_light_right.png"}) {
        engine::Sprite* sprite = engine::Sprite::create(file);
        if (sprite == nullptr) {
            continue;
        }
        sprite->setPosition(centre);
        sprite->setScale(kPictureScale);
        // The first picture that could be made becomes the content image and the rest plain
        // children. first stays true after a failed load, so the left light takes that role if the
        // background is missing.
        if (first) {
            createContentImage(sprite);
        } else {
            addChild(sprite);
        }
        first = false;
        // Each picture runs its own sequence with equal times, which keeps the three in step.
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(ACTION_DELAY_SEC),
                                                   engine::FadeOut::create(ACTION_FADE_SEC)));
    }
    // The three fade together; the end is timed on the actor itself, so it comes even when a
    // picture could not be made.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(ACTION_DELAY_SEC + ACTION_FADE_SEC),
        engine::CallFunc::create([this] { finishConfirm(CONFIRM_FADE_END); })));
    return true;
}

} // namespace starstory
