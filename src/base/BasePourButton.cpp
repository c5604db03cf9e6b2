/*
 * Turns a held touch into a steady transfer from balance to experience. The touch handlers set a
 * pressed flag, and pourFrame, meant to run once per frame, reads it and moves the amount
 * calcOnceExp allows. The label, bar and sparkles are looked up by tag at each use, so a missing
 * one is skipped or stops the pour. Poured experience gathers in pendingExp_ until saveAddExp
 * commits it together with the balance.
 */
#include "base/BasePourButton.h"

#include "base/BaseAbsorbEffectFactory.h"
#include "base/BasePointLabel.h"
#include "base/BaseTimeBar.h"
#include "base/ChildByTag.h"
#include "data/SoundData.h"
#include "lib/Sound.h"

#include <algorithm>
#include <cstdint>

namespace {

// Share of a level's need poured in one frame.
constexpr float kOnceRate = 0.01f;
constexpr float kRightInset = 90.0f;
constexpr float kBottomOffset = 230.0f;

} // namespace

BasePourButton::BasePourButton(const Setup& setup)
    : setup_(setup), chargeTimer_(setup.firstChargeTimer) {}

bool BasePourButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(setup_.tag);
    addEnableState(setup_.startState);
    createButton("button_levelup_star_off.png", "button_levelup_star_on.png",
                 "button_levelup_star_on.png");
    setButtonScale(BUTTON_SCALE);
    setButtonPosition(
        engine::Vec2(getDisplayEndWidth() - kRightInset, getDisplayStartHeight() + kBottomOffset));
    // The charge sound takes the place of the click.
    touchSoundOff(true);
    return true;
}

void BasePourButton::executeContent() {
    executeRollOnButton(false);
}

void BasePourButton::executeRollOnButton(bool pressed) {
    pressed_ = pressed;
    // Without commitOnRelease the pending amount waits for the next pourFrame, which sees the flag
    // cleared and commits it.
    if (!pressed && setup_.commitOnRelease) {
        saveAddExp();
    }
}

void BasePourButton::touchMoveInfo(engine::Vec2 p, int touchId) {
    if (pressed_ && !isTouchButton(p)) {
        executeRollOnButton(false);
    }
    NormalButton::touchMoveInfo(p, touchId);
}

int BasePourButton::calcOnceExp() const {
    engine::Node* scene = getScene();
    auto* point = childByTag<BasePointLabel>(scene, setup_.pointTag);
    auto* bar = childByTag<BaseTimeBar>(scene, setup_.barTag);
    if (point == nullptr || bar == nullptr || point->getBalance() < 1) {
        return 0;
    }
    // What is pending is on its way into the total: the pour stops where the table does, so the
    // total never passes it and every point spent is experience gained.
    const int tableRoom =
        static_cast<int>(std::max<std::int64_t>(0, std::int64_t{expRoom()} - pendingExp_));
    // A commit leaves this room unchanged: 100 free with 40 pending gives 60, and afterwards 60
    // free with 0 pending gives 60 again.
    if (tableRoom < 1) {
        return 0;
    }
    const int span = static_cast<int>(bar->getMaxTime());
    const float step = static_cast<float>(span) * kOnceRate;
    const float room = static_cast<float>(span - static_cast<int>(bar->getSpendTime()));
    // With a need of 1000 and 995 spent, the step is 10 but the room is 5, so 5 is poured; a
    // balance of 3 would lower it to 3.
    float v = std::min(room, step);
    v = std::min(static_cast<float>(point->getBalance()), v);
    // Small levels would otherwise stall: a need of 50 gives a step of 0.5, which the cast to int
    // would turn into 0.
    if (v < 1) {
        v = 1;
    }
    return std::min(static_cast<int>(v), tableRoom);
}

void BasePourButton::saveAddExp() {
    // Makes repeated calls harmless, as pourFrame calls this on every frame the button is idle or
    // off.
    if (pendingExp_ <= 0) {
        return;
    }
    addStoredExp(pendingExp_);
    pendingExp_ = 0;
    // The balance goes with the experience: stored apart, leaving could undo the spend.
    if (auto* point = childByTag<BasePointLabel>(getScene(), setup_.pointTag)) {
        point->saveBalance();
    }
}

void BasePourButton::onExit() {
    letGo();
    NormalButton::onExit();
}

bool BasePourButton::isPourPaused(int state) const {
    return state != setup_.startState;
}

void BasePourButton::letGo() {
    pressed_ = false;
    saveAddExp();
}

void BasePourButton::stopAbsorb() {
    if (auto* absorb = childByTag<BaseAbsorbEffectFactory>(getScene(), setup_.absorbTag)) {
        absorb->endAction();
    }
}

void BasePourButton::pourFrame(float seconds, int state) {
    const int amount = calcOnceExp();
    if (amount < 1 || isLevelClosed()) {
        disableButton();
        if (setup_.unselectWhenOff) {
            unSelectButton();
        }
        stopAbsorb();
        saveAddExp();
        return;
    }
    enableButton();
    // The timer also runs while the enabled button is not pressed, so a press after a long enough
    // wait sounds at once.
    chargeTimer_ += seconds;
    if (!pressed_) {
        stopAbsorb();
        saveAddExp();
        return;
    }
    // pressed_ stays set and the pending amount is kept, so pouring carries on by itself when the
    // pause ends, if the finger has not let go.
    if (isPourPaused(state)) {
        unSelectButton();
        stopAbsorb();
        return;
    }
    if (chargeTimer_ >= CHARGE_SPACE) {
        lib::Sound::playSound(data::SoundData::SOUND_CHARGE);
        chargeTimer_ = 0;
    }
    selectButton();
    // The same amount goes to the pending total, the labels and the bar, which keeps them in step.
    pendingExp_ += amount;
    engine::Node* scene = getScene();
    if (auto* point = childByTag<BasePointLabel>(scene, setup_.pointTag)) {
        point->updateInfo(-amount);
    }
    if (auto* remain = childByTag<BaseTextSprite>(scene, setup_.remainTag)) {
        remain->updateInfo(amount);
    }
    if (auto* bar = childByTag<BaseTimeBar>(scene, setup_.barTag)) {
        bar->setBarTime(bar->getSpendTime() + static_cast<float>(amount));
    }
    if (auto* absorb = childByTag<BaseAbsorbEffectFactory>(scene, setup_.absorbTag)) {
        absorb->startAction();
    }
}
