/*
 * Changes the pace of another interval action without changing what it does. An ease takes on the
 * inner action's duration, starts and stops it along with itself, and sends each progress value
 * through a curve into the inner update(). The inner step() is not called, so its own elapsed time
 * plays no part.
 */
#include "engine/ActionEase.h"

#include <cmath>

namespace engine {

ActionEase::~ActionEase() {
    if (inner_ != nullptr) {
        inner_->release();
    }
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (action == nullptr) {
        return false;
    }
    inner_ = action;
    inner_->retain();
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseIn>(action, rate);
}

bool EaseIn::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return initWithAction(action);
}

EaseIn* EaseIn::clone() const {
    return create(inner_->clone(), rate_);
}

// A rate above 1 starts slowly: with rate 2, progress 0.5 becomes 0.25.
void EaseIn::update(float progress) {
    inner_->update(std::pow(progress, rate_));
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseOut>(action, rate);
}

bool EaseOut::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return initWithAction(action);
}

EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}

// The inverse curve of EaseIn: with rate 2, progress 0.25 becomes 0.5. The rate must not be 0.
void EaseOut::update(float progress) {
    inner_->update(std::pow(progress, 1.0f / rate_));
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseInOut>(action, rate);
}

bool EaseInOut::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return initWithAction(action);
}

EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}

// Each half has its own curve and they meet at 0.5. With rate 2, progress 0.25 gives 0.125 and
// 0.75 gives 0.875.
void EaseInOut::update(float progress) {
    const float t = progress * 2;
    inner_->update(t < 1 ? 0.5f * std::pow(t, rate_) : 1.0f - 0.5f * std::pow(2.0f - t, rate_));
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBackOut>(action);
}

EaseBackOut* EaseBackOut::clone() const {
    return create(inner_->clone());
}

void EaseBackOut::update(float progress) {
    // Runs past the end by about a tenth and comes back: (t-1)^2 ((k+1)(t-1) + k) + 1.
    constexpr float overshoot = 1.70158f;
    // t runs from -1 to 0. Half way it is -0.5 and the result is about 1.09, so the inner action
    // must cope with progress above 1.
    const float t = progress - 1;
    inner_->update(t * t * ((overshoot + 1) * t + overshoot) + 1);
}

} // namespace engine
