/*
 * Swaps two centred pictures on a timer while the screen is in one of the two enabled states and
 * the stored fever flag is set. The scheduled updateGame checks both conditions on each call and
 * picks the picture through showPictures. A picture that fails to load stays null and is skipped,
 * so the other still blinks.
 */
#include "game/FeverTurnOff.h"

#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "lib/SingletonReadSaveData.h"

namespace game {

namespace {

engine::Sprite* createIllumination(engine::Node* parent, const char* file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite != nullptr) {
        // Drawn at 1/1.875 of the design size.
        sprite->setScale(1.875f);
        sprite->setVisible(false);
        parent->addChild(sprite);
    }
    return sprite;
}

} // namespace

FeverTurnOff* FeverTurnOff::create() {
    return engine::createAutoreleased<FeverTurnOff>();
}

bool FeverTurnOff::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_FEVER_TURNOFF);
    addEnableState(data::State::FLOW_GAME_START);
    addEnableState(data::State::FLOW_GAME_FEVER);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    first_ = createIllumination(this, "effect_fever_illumination1.png");
    second_ = createIllumination(this, "effect_fever_illumination2.png");
    schedule(&FeverTurnOff::updateGame);
    return true;
}

void FeverTurnOff::showPictures(bool first, bool second) {
    if (first_ != nullptr) {
        first_->setVisible(first);
    }
    if (second_ != nullptr) {
        second_->setVisible(second);
    }
}

void FeverTurnOff::updateGame(float seconds) {
    if (!isStateRegister() || !getRead()->readBoolData(data::DataKey::DATAKEY_BOOL_FEVER)) {
        // timer_ keeps its value while hidden, so the blinking resumes where it stopped.
        setVisible(false);
        showPictures(false, false);
        return;
    }
    setVisible(true);
    timer_ += seconds;
    if (timer_ < BLINK_SEC) {
        showPictures(true, false);
    } else if (timer_ < 2 * BLINK_SEC) {
        showPictures(false, true);
    } else {
        // The pictures are left alone here. With steps of 0.5 s, the first shows at 0.5, the
        // second at 1.0 and 1.5, and at 2.0 the second stays while the timer restarts.
        timer_ = 0;
    }
}

} // namespace game
