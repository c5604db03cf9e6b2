/*
 * Scatters one burst of sparkles along story 1's finished trail. updateGame waits for the trail's
 * CONFIRM_LINE_END and starts the burst once; createAction then uses the running count created_ to
 * give each sparkle its height, its sideways spread and its fade time.
 */
#include "starstory/StarFireLineShineEffectFactory.h"

#include "base/ChildByTag.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "starstory/StarFireEffectLine.h"
#include "starstory/StarStoryRandom.h"

namespace starstory {

StarFireLineShineEffectFactory* StarFireLineShineEffectFactory::create() {
    return engine::createAutoreleased<StarFireLineShineEffectFactory>();
}

bool StarFireLineShineEffectFactory::init() {
    if (!BaseActionFactory::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY_CLASS_EFFECT_SHINE_FIRELINE);
    addEnableState(data::State::FLOW_STARSTORY_START);
    setCreateImageName("effect_shine_fireline.png");
    setOnceCreateNum(CREATE_COUNT);
    setOnceSpaceTimer(0);
    return true;
}

void StarFireLineShineEffectFactory::updateGame(float seconds) {
    if (!started_ && isStateRegister()) {
        auto* line = childByTag<StarFireEffectLine>(
            getScene(), data::StarStoryTag::STARSTORY_CLASS_EFFECT_LINE);
        if (line != nullptr && line->isConfirmEnd(StarFireEffectLine::CONFIRM_LINE_END)) {
            started_ = true;
            startOnceAction();
        }
    }
    // Called on each frame, also while still waiting, and after the check, so the base class sees
    // a burst started in this same frame.
    BaseActionFactory::updateGame(seconds);
}

void StarFireLineShineEffectFactory::createAction(engine::Sprite* sprite,
                                                  engine::FiniteTimeAction* callback) {
    if (sprite == nullptr) {
        return;
    }
    const int i = created_ % CREATE_COUNT;
    ++created_;
    const float step = static_cast<float>(i + 1);
    const float width = getDisplayWidth();
    const float height = getDisplayHeight();
    // Spread and height both grow with step. For random values from 0 to 1 the first sparkle lies
    // within 1.4 of the middle and the last within 140; the heights run from just over 100 below
    // the centre up to the top of the screen.
    sprite->setPosition(width * 0.5f + randomUnit() * 2.8f * step - 1.4f * step,
                        height * 0.5f - 100 + (height * 0.5f + 100) / CREATE_COUNT * step);
    sprite->setOpacity(0);
    // The fade-in takes 0, 0.375, 0.75, 1.125 or 1.5 seconds by i % 5, which staggers neighbours.
    sprite->runAction(engine::Sequence::create(
        {engine::FadeIn::create(static_cast<float>(i % 5) * FADE_IN_STEP_SEC),
         engine::FadeOut::create(FADE_OUT_SEC), callback}));
}

} // namespace starstory
