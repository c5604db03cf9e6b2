#include "grow/LevelUpButton.h"

#include "base/ChildByTag.h"
#include "data/DataKey.h"
#include "data/GrowTag.h"
#include "data/SoundData.h"
#include "data/State.h"
#include "grow/GrowAbsorbEffectFactory.h"
#include "grow/GrowLevelBar.h"
#include "grow/GrowPage.h"
#include "grow/GrowRemainExp.h"
#include "grow/StarPoint.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Sound.h"

#include <algorithm>

namespace grow {

using data::GrowTag;
using data::State;

namespace {

// Share of a level's need poured in one frame.
constexpr float kOnceRate = 0.01f;

} // namespace

LevelUpButton* LevelUpButton::create() {
    return engine::createAutoreleased<LevelUpButton>();
}

bool LevelUpButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(GrowTag::GROW_CLASS_BUTTON_LEVELUP);
    addEnableState(State::FLOW_GROW_START);
    createButton("button_levelup_star_off.png", "button_levelup_star_on.png",
                 "button_levelup_star_on.png");
    setButtonScale(BUTTON_SCALE);
    setButtonPosition(engine::Vec2(getDisplayEndWidth() - 90, getDisplayStartHeight() + 230));
    // The charge sound takes the place of the click.
    touchSoundOff(true);
    kind_ = GrowPage::current();
    schedule(&LevelUpButton::updateGame);
    return true;
}

void LevelUpButton::executeContent() {
    executeRollOnButton(false);
}

void LevelUpButton::executeRollOnButton(bool pressed) {
    pressed_ = pressed;
    if (!pressed) {
        saveAddExp();
    }
}

void LevelUpButton::touchMoveInfo(engine::Vec2 p, int touchId) {
    if (pressed_ && !isTouchButton(p)) {
        executeRollOnButton(false);
    }
    NormalButton::touchMoveInfo(p, touchId);
}

int LevelUpButton::calcOnceExp() const {
    engine::Node* scene = getScene();
    auto* point = childByTag<StarPoint>(scene, GrowTag::GROW_CLASS_LABEL_STAR);
    auto* bar = childByTag<GrowLevelBar>(scene, GrowTag::GROW_CLASS_BAR_LEVEL);
    if (point == nullptr || bar == nullptr || point->getBalance() < 1) {
        return 0;
    }
    int span = static_cast<int>(bar->getMaxTime());
    float step = static_cast<float>(span) * kOnceRate;
    float room = static_cast<float>(span - static_cast<int>(bar->getSpendTime()));
    float v = std::min(room, step);
    v = std::min(static_cast<float>(point->getBalance()), v);
    if (v < 1) {
        v = 1;
    }
    return static_cast<int>(v);
}

void LevelUpButton::saveAddExp() {
    if (pendingExp_ <= 0) {
        return;
    }
    writeIntegerData(data::DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER,
                     GrowPage::totalExp(kind_) + pendingExp_, kind_);
    pendingExp_ = 0;
    // The balance goes with the experience: stored apart, leaving could undo the spend.
    if (auto* point = childByTag<StarPoint>(getScene(), GrowTag::GROW_CLASS_LABEL_STAR)) {
        point->saveBalance();
    }
}

void LevelUpButton::onExitTransitionDidStart() {
    pressed_ = false;
    saveAddExp();
    NormalButton::onExitTransitionDidStart();
}

void LevelUpButton::onExit() {
    pressed_ = false;
    saveAddExp();
    NormalButton::onExit();
}

void LevelUpButton::stopAbsorb() {
    if (auto* absorb = childByTag<GrowAbsorbEffectFactory>(
            getScene(), GrowTag::GROW_CLASS_EFFECT_ABSORB_FACTORY)) {
        absorb->endAction();
    }
}

void LevelUpButton::updateGame(float seconds) {
    const int state = getState()->state();
    if (state != State::FLOW_GROW_START && state != State::FLOW_GROW_LEVELUP) {
        return;
    }
    const int kind = kind_;
    if (!GrowPage::isOpen(kind)) {
        disableButton();
        return;
    }
    const int amount = calcOnceExp();
    if (amount < 1 || GrowPage::isMaxLevel(kind)) {
        disableButton();
        unSelectButton();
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
    // A level-up asked for its banner: pouring waits for it, from the very frame it was asked.
    const bool banner = getRead()->readBoolData(data::DataKey::DATAKEY_BOOL_EYECATCH_GROW_LEVELUP);
    if (state != State::FLOW_GROW_START || banner) {
        unSelectButton();
        stopAbsorb();
        return;
    }
    if (chargeTimer_ >= CHARGE_SPACE) {
        lib::Sound::playSound(data::SoundData::SOUND_CHARGE);
        chargeTimer_ = 0;
    }
    selectButton();
    pendingExp_ += amount;
    engine::Node* scene = getScene();
    if (auto* point = childByTag<StarPoint>(scene, GrowTag::GROW_CLASS_LABEL_STAR)) {
        point->updateInfo(-amount);
    }
    if (auto* remain = childByTag<GrowRemainExp>(scene, GrowTag::GROW_CLASS_LABEL_REMAIN_EXP)) {
        remain->updateInfo(amount);
    }
    if (auto* bar = childByTag<GrowLevelBar>(scene, GrowTag::GROW_CLASS_BAR_LEVEL)) {
        bar->setBarTime(bar->getSpendTime() + static_cast<float>(amount));
    }
    if (auto* absorb =
            childByTag<GrowAbsorbEffectFactory>(scene, GrowTag::GROW_CLASS_EFFECT_ABSORB_FACTORY)) {
        absorb->startAction();
    }
}

} // namespace grow
