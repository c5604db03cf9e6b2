/*
 * Tests a touch against a rectangle rebuilt from the ancestors on each call, so moved or rescaled
 * parents count at once.
 */
#include "base/TouchArea.h"

#include "base/DelegateCalcTouchPosition.h"

bool TouchArea::init() {
    if (!TouchActor::init()) {
        return false;
    }
    calc_ = DelegateCalcTouchPosition::create();
    if (calc_ == nullptr) {
        return false;
    }
    addChild(calc_);
    return true;
}

void TouchArea::setTouchPos(engine::Vec2 p, bool moveNode) {
    touchPos_ = p;
    if (moveNode) {
        setPosition(p);
    }
}

bool TouchArea::isTouchArea(engine::Vec2 p) {
    // Leaves out this node's own position: touchPos_ is already in the parent's coordinates.
    engine::Vec2 origin = calc_->calcDisplayPosition(this);
    engine::Size scaled = calc_->calcDisplaySize(this, touchSize_);
    // The extension is not scaled: a width of 100 at scale 0.5 with an extension of 20 gives 70.
    float w = scaled.width + extension_.width;
    float h = scaled.height + extension_.height;
    engine::Rect area(origin.x + touchPos_.x - w / 2, origin.y + touchPos_.y - h / 2, w, h);
    engine::Rect disable(origin.x + disablePos_.x - disableSize_.width / 2,
                         origin.y + disablePos_.y - disableSize_.height / 2, disableSize_.width,
                         disableSize_.height);
    return area.containsPoint(p) && !disable.containsPoint(p);
}
