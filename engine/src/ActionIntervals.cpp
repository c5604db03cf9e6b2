/*
 * Actions that move, jump, scale, turn or fade a node over time. Starting one records the node's
 * current value, and each update sets a value worked out from that start and the progress instead
 * of adding a small step, so rounding does not build up over the frames. It also means that two
 * actions driving the same property overwrite each other. Clones copy only the settings and read
 * their own start value when they are started.
 */
#include "engine/ActionIntervals.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// t is not limited to 0..1: an overshooting ease passes more than 1 and the result then runs past
// `to`.
float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

std::uint8_t opacityAt(std::uint8_t from, std::uint8_t to, float t) {
    const float value = lerp(from, to, t);
    // Without the clamp an overshoot would not fit the byte: 0 to 255 at 1.09 gives about 278,
    // which is held at 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

} // namespace

// --- MoveTo ---

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, Vec2 position) {
    end_ = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

// The start is read here and not in init(), because in a sequence the node may be moved by earlier
// actions before this one begins.
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float progress) {
    if (target_ != nullptr) {
        target_->setPosition(start_ + (end_ - start_) * progress);
    }
}

// --- MoveBy ---

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float progress) {
    if (target_ != nullptr) {
        // Set from the recorded start, so a position given to the node by other code during the
        // move is lost at the next update.
        target_->setPosition(start_ + delta_ * progress);
    }
}

// --- JumpBy ---

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // Zero or negative counts become one jump, so there is always an arc to follow.
    jumps_ = jumps > 0 ? jumps : 1;
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float progress) {
    if (target_ == nullptr) {
        return;
    }
    // Each jump is a parabola over its share of the time, touching down at its ends.
    // Exactly at the end it has landed (fmod of a rounded product could leave a sliver).
    const float phase =
        progress == 1.0f ? 0.0f : std::fmod(progress * static_cast<float>(jumps_), 1.0f);
    // 4p(1 - p) is 0 at both ends and 1 in the middle. With two jumps of height 40, progress 0.125
    // gives phase 0.25 and a lift of 30, 0.25 gives the full 40, and 0.5 is back at 0 between the
    // jumps.
    const float lift = height_ * 4.0f * phase * (1.0f - phase);
    target_->setPosition(start_ + Vec2(delta_.x * progress, delta_.y * progress + lift));
}

// --- ScaleTo ---

ScaleTo* ScaleTo::create(float duration, float scale) {
    return createAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (target_ != nullptr) {
        // The axes are handled separately, so a node scaled unevenly reaches both end values at
        // the same time.
        target_->setScaleX(lerp(startX_, endX_, progress));
        target_->setScaleY(lerp(startY_, endY_, progress));
    }
}

// --- ScaleBy ---

ScaleBy* ScaleBy::create(float duration, float factor) {
    return createAutoreleased<ScaleBy>(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return initWithDuration(duration);
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, factorX_, factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float progress) {
    if (target_ != nullptr) {
        // The goal is relative to the start: from scale 2 with factor 1.5 the end is 3 and half
        // way is 2.5. A start of 0 stays 0.
        target_->setScaleX(lerp(startX_, startX_ * factorX_, progress));
        target_->setScaleY(lerp(startY_, startY_ * factorY_, progress));
    }
}

// --- RotateTo ---

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return create(duration_, end_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The turn goes the short way: the difference is brought into -180..180.
    delta_ = std::fmod(end_ - start_, 360.0f);
    // fmod keeps the sign and stays within one turn, so a single correction is enough. From 350 to
    // 10 the difference is -340, which becomes +20; exactly 180 either way is left as it is.
    if (delta_ > 180) {
        delta_ -= 360;
    } else if (delta_ < -180) {
        delta_ += 360;
    }
}

void RotateTo::update(float progress) {
    // The end lands on the angle asked for, not on an equal one 360° away; an ease that
    // overshoots keeps turning smoothly.
    if (target_ != nullptr) {
        // Going from 350 to 10, half way is 360, and the end is set to 10 rather than 370.
        target_->setRotation(progress == 1.0f ? end_ : start_ + delta_ * progress);
    }
}

// --- RotateBy ---

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    // Kept as given, unlike in RotateTo: 720 makes two full turns.
    delta_ = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return create(duration_, delta_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float progress) {
    if (target_ != nullptr) {
        target_->setRotation(start_ + delta_ * progress);
    }
}

// --- fades ---

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return create(duration_, to_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The opacity at the start of the fade is the base value; FadeIn and FadeOut replace it with a
    // fixed one.
    from_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (target_ != nullptr) {
        target_->setOpacity(opacityAt(from_, to_, progress));
    }
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration, static_cast<std::uint8_t>(255));
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Must come after the base call, which stores the node's own opacity in from_. A node that is
    // partly visible therefore drops to 0 when the fade begins.
    from_ = 0;
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration, static_cast<std::uint8_t>(0));
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // The same order as in FadeIn: a node at opacity 100 jumps to 255 first and fades from there.
    from_ = 255;
}

// --- DelayTime ---

DelayTime* DelayTime::create(float duration) {
    // Only the duration matters: in a sequence it puts off the start of the actions after it.
    return createAutoreleased<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}

} // namespace engine
