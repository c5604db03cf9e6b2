#include "star/StarLevelUpButton.h"

#include "base/ChildByTag.h"
#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/SoundData.h"
#include "data/StarDataAccessor.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Sound.h"
#include "star/StarAbsorbEffectFactory.h"
#include "star/StarLevelBar.h"
#include "star/StarNextGrowSelect.h"
#include "star/StarPointLabel.h"
#include "star/StarRemainExpLabel.h"

#include <algorithm>

namespace star {

using data::DataKey;
using data::StarTag;
using data::State;

namespace {

constexpr float kRightInset = 90.0f;
constexpr float kBottomOffset = 230.0f;

bool isStarScreenState(int state) {
    return state >= State::FLOW_STAR_CREATE_CLASS && state <= State::FLOW_STAR_SELECT;
}

} // namespace

StarLevelUpButton* StarLevelUpButton::create() {
    return engine::createAutoreleased<StarLevelUpButton>();
}

bool StarLevelUpButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(StarTag::STAR_CLASS_BUTTON_LEVELUP);
    addEnableState(State::FLOW_STAR_START);
    createButton("button_levelup_star_off.png", "button_levelup_star_on.png",
                 "button_levelup_star_on.png");
    setButtonScale(BUTTON_SCALE);
    setButtonPosition(
        engine::Vec2(getDisplayEndWidth() - kRightInset, getDisplayStartHeight() + kBottomOffset));
    // The charge sound plays instead of the click.
    touchSoundOff(true);
    schedule(&StarLevelUpButton::updateGame);
    return true;
}

void StarLevelUpButton::touchMoveInfo(engine::Vec2 p, int touchId) {
    NormalButton::touchMoveInfo(p, touchId);
    if (!isTouchButton(p)) {
        pressed_ = false;
    }
}

void StarLevelUpButton::executeContent() {
    pressed_ = false;
}

int StarLevelUpButton::calcOnceExp() const {
    engine::Node* scene = getScene();
    auto* point = childByTag<StarPointLabel>(scene, StarTag::STAR_CLASS_LABEL_POINT);
    auto* bar = childByTag<StarLevelBar>(scene, StarTag::STAR_CLASS_BAR_LEVEL);
    if (point == nullptr || bar == nullptr) {
        return 0;
    }
    const int balance = point->getBalance();
    if (balance < 1) {
        return 0;
    }
    const int span = static_cast<int>(bar->getMaxTime());
    const float step = static_cast<float>(span) * 0.01f;
    const float room = static_cast<float>(span - static_cast<int>(bar->getSpendTime()));
    float amount = std::min(room, step);
    amount = std::min(static_cast<float>(balance), amount);
    if (amount < 1) {
        amount = 1;
    }
    return static_cast<int>(amount);
}

void StarLevelUpButton::saveAddExp() {
    if (pendingExp_ > 0) {
        const int total = getRead()->readIntegerData(DataKey::DATAKEY_INT_EXP_STAR);
        writeIntegerData(DataKey::DATAKEY_INT_EXP_STAR, total + pendingExp_);
        pendingExp_ = 0;
    }
    if (auto* point = childByTag<StarPointLabel>(getScene(), StarTag::STAR_CLASS_LABEL_POINT)) {
        point->saveBalance();
    }
}

void StarLevelUpButton::onExit() {
    pressed_ = false;
    saveAddExp();
    NormalButton::onExit();
}

void StarLevelUpButton::stopAbsorb() {
    if (auto* absorb = childByTag<StarAbsorbEffectFactory>(
            getScene(), StarTag::STAR_CLASS_EFFECT_ABSORB_FACTORY)) {
        absorb->endAction();
    }
}

void StarLevelUpButton::showPressed(bool pressed) {
    if (engine::Sprite* image = getPressedImage()) {
        image->setVisible(pressed);
    }
}

void StarLevelUpButton::updateGame(float seconds) {
    const int state = getState()->state();
    if (!isStarScreenState(state)) {
        // Another screen is coming: nothing more is poured and nothing stays pending.
        pressed_ = false;
        saveAddExp();
        return;
    }
    if (state == State::FLOW_STAR_CREATE_CLASS || state == State::FLOW_STAR_LOAD ||
        state == State::FLOW_STAR_SELECT) {
        return;
    }
    const bool noStar = StarNextGrowSelect::readGrowStar() == data::CommonConstData::INIT_VALUE_INT;
    const int amount = calcOnceExp();
    if (amount < 1 || noStar || data::StarDataAccessor::isStarMaxLevel()) {
        disableButton();
        stopAbsorb();
        saveAddExp();
        return;
    }
    enableButton();
    chargeTimer_ += seconds;
    if (!pressed_) {
        stopAbsorb();
        saveAddExp();
        return;
    }
    if (state != State::FLOW_STAR_START) {
        // The level-up banner plays: pouring waits, the finger still counts as down.
        showPressed(false);
        stopAbsorb();
        return;
    }
    if (chargeTimer_ >= CHARGE_SPACE) {
        lib::Sound::playSound(data::SoundData::SOUND_CHARGE);
        chargeTimer_ = 0;
    }
    showPressed(true);
    engine::Node* scene = getScene();
    pendingExp_ += amount;
    if (auto* point = childByTag<StarPointLabel>(scene, StarTag::STAR_CLASS_LABEL_POINT)) {
        point->updateInfo(-amount);
    }
    if (auto* remain = childByTag<StarRemainExpLabel>(scene, StarTag::STAR_CLASS_LABEL_REMAIN)) {
        remain->updateInfo(amount);
    }
    if (auto* absorb =
            childByTag<StarAbsorbEffectFactory>(scene, StarTag::STAR_CLASS_EFFECT_ABSORB_FACTORY)) {
        absorb->startAction();
    }
    if (auto* bar = childByTag<StarLevelBar>(scene, StarTag::STAR_CLASS_BAR_LEVEL)) {
        bar->setBarTime(bar->getSpendTime() + static_cast<float>(amount));
    }
}

} // namespace star
