/*
 * Plays the star's charge and launch as a small state machine driven by updateGame. Nothing
 * advances until the flow state fits and the laboratory's fade is confirmed; then the phase goes
 * from Charging through Launch to Launched and never back. The star picture is optional: without
 * it the timers, sounds and phases run just the same, so isLaunched still becomes true.
 */
#include "starstory/FireStarContent.h"

#include "base/ChildByTag.h"
#include "data/SoundData.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/ActionEase.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "lib/Sound.h"
#include "starstory/StarLabBack.h"
#include "starstory/StarStoryRandom.h"
#include "starstory/StarStoryStarSprite.h"

#include <cmath>

namespace starstory {

FireStarContent* FireStarContent::create() {
    return engine::createAutoreleased<FireStarContent>();
}

bool FireStarContent::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY_CLASS_CONTENT_FIRE);
    addEnableState(data::State::FLOW_STARSTORY_START);
    star_ = createGrowStarSprite();
    if (star_ != nullptr) {
        star_->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(star_);
    }
    schedule(&FireStarContent::updateGame);
    return true;
}

void FireStarContent::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    auto* lab = childByTag<StarLabBack>(getScene(), data::StarStoryTag::STARSTORY_CLASS_BACK_LAB);
    if (lab == nullptr || !lab->isConfirmEnd(StarLabBack::CONFIRM_FADE_END)) {
        return;
    }
    switch (phase_) {
    case Phase::Charging:
        // Both timers grow only past the checks above, so time spent waiting for the fade doesn't
        // count.
        jitterTimer_ += seconds;
        soundTimer_ += seconds;
        if (jitterTimer_ >= VIBE_SPACE) {
            jitter();
        }
        break;
    case Phase::Launch:
        launch();
        break;
    case Phase::Launched:
        break;
    }
}

void FireStarContent::jitter() {
    // Tested only when a jitter is due. The timer starts at 0, so the first charging sound comes
    // about 0.2 s into the charge, not at its start.
    if (soundTimer_ >= SOUND_SPACE) {
        lib::Sound::playSound(data::SoundData::SOUND_FIRE_READY);
        soundTimer_ = 0;
    }
    const engine::Vec2 centre(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    // A point of the disc, drawn from its square until one falls inside.
    float x = 0;
    float y = 0;
    // Redrawing keeps the points evenly spread over the disc. If both draws are 0.9, x and y are
    // 8.4, which is 11.9 from the centre and beyond 10.5, so the pair is drawn again.
    do {
        x = randomUnit() * VIBE_RADIUS * 2 - VIBE_RADIUS;
        y = randomUnit() * VIBE_RADIUS * 2 - VIBE_RADIUS;
    } while (std::sqrt(x * x + y * y) > VIBE_RADIUS);
    jitterTimer_ = 0;
    ++jitterCount_;
    // The first 100 jitters move the star; the 101st puts it back on the exact centre, and the
    // next update launches it from there.
    if (jitterCount_ > VIBE_COUNT) {
        x = 0;
        y = 0;
        phase_ = Phase::Launch;
    }
    if (star_ != nullptr) {
        star_->setPosition(centre.x + x, centre.y + y);
    }
}

void FireStarContent::launch() {
    // Set first, so later updates don't start the sound and the move again while the star is still
    // flying.
    phase_ = Phase::Launched;
    lib::Sound::playSound(data::SoundData::SOUND_FIRE);
    if (star_ != nullptr) {
        // The back ease overshoots its target before settling, here at 100 above the top edge.
        star_->runAction(engine::EaseBackOut::create(engine::MoveTo::create(
            LAUNCH_SEC, engine::Vec2(getDisplayWidth() * 0.5f, getDisplayEndHeight() + 100))));
    }
}

} // namespace starstory
