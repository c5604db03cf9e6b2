/*
 * Keeps a value and a maximum, turns them into a fill of 0 to 100 and shows it on a progress
 * timer. createTimeBar has to succeed first, since drawing, placing the bar and choosing its edge
 * only log without one. setBarTime and setBarPercent store the value, fire at most one arrival
 * through execute and then draw.
 */
#include "base/BaseTimeBar.h"

#include "data/State.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

// Mid-points of a bar that fills from one edge.
constexpr engine::Vec2 kFromLeft{0, 1};
constexpr engine::Vec2 kFromRight{1, 0};

} // namespace

bool BaseTimeBar::init() {
    return BaseContent::init();
}

void BaseTimeBar::createTimeBar(const std::string& barFile, float maxTime) {
    createTimeBar(barFile, "", maxTime);
}

void BaseTimeBar::createTimeBar(const std::string& barFile, const std::string& backFile,
                                float maxTime) {
    engine::Sprite* bar = engine::Sprite::create(barFile);
    // Checked before anything is removed, so a picture that fails to load leaves the old bar in
    // place.
    if (bar == nullptr) {
        return;
    }
    engine::Sprite* back = nullptr;
    if (!backFile.empty()) {
        back = engine::Sprite::create(backFile);
        if (back != nullptr) {
            if (engine::Node* old = getContentImage()) {
                removeChild(old, true);
            }
            addChild(back, data::State::VIEW_MOST_BACK);
            setContentImage(back);
        }
    }
    if (timeBar_ != nullptr) {
        removeChild(timeBar_, true);
    }
    timeBar_ = engine::ProgressTimer::create(bar);
    if (timeBar_ == nullptr) {
        return;
    }
    timeBar_->setType(engine::ProgressTimer::Type::BAR);
    timeBar_->setAnchorPoint({0.5f, 0.5f});
    timeBar_->setMidpoint(startLeft_ ? kFromLeft : kFromRight);
    timeBar_->setBarChangeRate({1, 0});
    addChild(timeBar_, data::State::VIEW_BACK);
    if (back != nullptr) {
        timeBar_->setPosition(back->getPosition());
    }
    maxTime_ = maxTime <= 1 ? 1.0f : maxTime;
    // The value survives a rebuild: 5 with a maximum of 20 shows 25 on an upward bar and 75 on a
    // downward one.
    updateBarPercent(calcPercent());
}

void BaseTimeBar::setTimeBarMax(float maxTime) {
    // Neither the value nor the picture changes here; the next setBarTime holds its value to the
    // new maximum.
    maxTime_ = maxTime <= 0 ? 1.0f : maxTime;
}

float BaseTimeBar::calcPercent() const {
    float rising = spendTime_ / maxTime_ * 100;
    return up_ ? rising : 100 - rising;
}

void BaseTimeBar::setBarTime(float value) {
    // std::clamp hands NaN back unchanged, so it is caught first.
    if (std::isnan(value)) {
        value = 0;
    }
    spendTime_ = std::clamp(value, 0.0f, maxTime_);
    float reached = spendTime_ / maxTime_ * 100;
    if (isArraivalPercent(reached)) {
        execute(reached);
    }
    // Computed afresh because execute may change the fields: 10 of 10 fires at 100, and if execute
    // sets a maximum of 20 and value 0, the bar ends at 0.
    updateBarPercent(calcPercent());
}

void BaseTimeBar::setBarPercent(float percent) {
    percent = isPercentLimitOver(percent);
    // The inverse of calcPercent: 75 on a downward bar with a maximum of 20 gives (100 - 75) / 100
    // * 20 = 5.
    spendTime_ = (up_ ? percent : 100 - percent) / 100 * maxTime_;
    if (isArraivalPercent(percent)) {
        execute(percent);
    }
    updateBarPercent(percent);
}

void BaseTimeBar::updateBarPercent(float percent) {
    if (timeBar_ == nullptr) {
        engine::log("バーを作って by update");
        return;
    }
    percent_ = isPercentLimitOver(percent);
    timeBar_->setPercentage(percent_);
}

void BaseTimeBar::addArrivalPercent(float percent) {
    for (Arrival& arrival : arrivals_) {
        if (arrival.percent == percent) {
            arrival.reached = false;
            return;
        }
    }
    arrivals_.push_back(Arrival{percent, false});
}

bool BaseTimeBar::isArraivalPercent(float percent) {
    // Tested in order of registration: with 50 then 100 registered on an upward bar, a jump to 100
    // fires 50 now and 100 on the next call.
    for (Arrival& arrival : arrivals_) {
        if (arrival.reached) {
            continue;
        }
        if (up_ ? percent >= arrival.percent : percent <= arrival.percent) {
            // Marked before the caller runs execute, so a setBarTime inside execute does not fire
            // it again.
            arrival.reached = true;
            return true;
        }
    }
    return false;
}

void BaseTimeBar::arrivalPercentAgain() {
    for (Arrival& arrival : arrivals_) {
        arrival.reached = false;
    }
}

float BaseTimeBar::isPercentLimitOver(float percent) {
    if (std::isnan(percent)) {
        return 0;
    }
    return std::clamp(percent, 0.0f, 100.0f);
}

void BaseTimeBar::setFrontPosition(engine::Vec2 p) {
    if (timeBar_ == nullptr) {
        engine::log("バーを作って by front");
        return;
    }
    timeBar_->setPosition(p);
}

void BaseTimeBar::setStartLeftOrRight(bool left) {
    if (timeBar_ == nullptr) {
        engine::log("バーを作って by leftright");
        return;
    }
    startLeft_ = left;
    timeBar_->setMidpoint(left ? kFromLeft : kFromRight);
}

void BaseTimeBar::stopFullInitBar() {
    if (timeBar_ == nullptr) {
        engine::log("バーを作って by full init");
        return;
    }
    spendTime_ = 0;
    updateBarPercent(100);
}
