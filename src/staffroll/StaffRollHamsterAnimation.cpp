/*
 * Plays a chain of hamster dances, each timed to one cycle of the credits. startDance() puts up a
 * sprite and runs the dance followed by a call to endDance(), which either moves on to the next
 * number and calls startDance() again or fades the last sprite out. The dances share one animation
 * name in the cache and one child tag, so each must be cleared before the next begins.
 */
#include "staffroll/StaffRollHamsterAnimation.h"

#include "base/ChildByTag.h"
#include "data/StaffRollTag.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Animate.h"
#include "engine/Sprite.h"
#include "lib/tool/SpriteAnimationCreator.h"
#include "staffroll/StaffRollLabelContent.h"

#include <string>
#include <vector>

namespace staffroll {

namespace {

std::string dancePicture(int number) {
    return "anime_staffroll_" + std::to_string(number) + ".png";
}

} // namespace

StaffRollHamsterAnimation* StaffRollHamsterAnimation::create() {
    return engine::createAutoreleased<StaffRollHamsterAnimation>();
}

bool StaffRollHamsterAnimation::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::StaffRollTag::STAFFROLL_CLASS_HAMSTER_ANIME);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f - 100.0f);
    startDance();
    return true;
}

engine::Sprite* StaffRollHamsterAnimation::getAnimeImage() const {
    return childByTag<engine::Sprite>(this, TAG_ANIME);
}

engine::Action* StaffRollHamsterAnimation::createHamAnimeAction() {
    using lib::tool::SpriteAnimationCreator;
    // Each dance has its own pictures: the one cached for the dance before must not be reused.
    SpriteAnimationCreator::removeAnimation(ANIMATION_NAME);
    // Dividing the cycle by the number of passes makes the whole dance last one cycle: a cycle of
    // 6 seconds with 4 passes would give 1.5 seconds a pass.
    constexpr float passSeconds =
        StaffRollLabelContent::CYCLE_SEC / static_cast<float>(DANCE_LOOP_NUM);
    if (!SpriteAnimationCreator::registerAnimation(
            {dancePicture(animeNum_), dancePicture(animeNum_ + 1)}, ANIMATION_NAME, passSeconds,
            false)) {
        return nullptr;
    }
    SpriteAnimationCreator::setLoop(ANIMATION_NAME, DANCE_LOOP_NUM);
    return SpriteAnimationCreator::getAnimate(ANIMATION_NAME);
}

void StaffRollHamsterAnimation::startDance() {
    engine::Sprite* sprite = engine::Sprite::create(dancePicture(animeNum_));
    // With no sprite there is nothing to run the sequence on, so endDance() is not called and the
    // chain stops here.
    if (sprite == nullptr) {
        return;
    }
    addChild(sprite, 0, TAG_ANIME);
    std::vector<engine::FiniteTimeAction*> steps;
    // A sequence takes only finite actions. The cast also passes a null action through as null, so
    // a failed registration ends up in the delay below.
    if (auto* dance = dynamic_cast<engine::FiniteTimeAction*>(createHamAnimeAction())) {
        steps.push_back(dance);
    } else {
        // Without its pictures the dance still takes its time, so the dances keep to the credits.
        steps.push_back(engine::DelayTime::create(StaffRollLabelContent::CYCLE_SEC));
    }
    steps.push_back(engine::CallFunc::create([this] { endDance(); }));
    sprite->runAction(engine::Sequence::create(steps));
}

void StaffRollHamsterAnimation::endDance() {
    engine::Sprite* sprite = getAnimeImage();
    if (animeNum_ < CREATE_NUM) {
        // Removed before startDance() adds the next sprite under the same tag, so that
        // getAnimeImage() has just one to find.
        if (sprite != nullptr) {
            sprite->removeFromParent();
        }
        // Raised before startDance(), which picks its pictures by this number. The dance numbered
        // CREATE_NUM is the last: if that were 3, dance 2 would lead on to 3 and dance 3 would
        // fade.
        ++animeNum_;
        startDance();
        return;
    }
    // Nothing else dances to this animation: leave the cache as it was before the staff roll.
    lib::tool::SpriteAnimationCreator::removeAnimation(ANIMATION_NAME);
    if (sprite != nullptr) {
        sprite->runAction(engine::FadeOut::create(FADE_SEC));
    }
}

} // namespace staffroll
