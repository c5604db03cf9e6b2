#pragma once

#include "base/TouchActor.h"

class DelegateCalcTouchPosition;

// A touch actor that tests touches against a rectangle: a centre and a size in its parent's
// coordinates, grown by an extension and cut by an optional disable rectangle, carried to the
// screen through the positions and scales of its ancestors.
class TouchArea : public TouchActor {
public:
    bool init() override;

    // Sets the centre and moves the node there.
    void setTouchPos(engine::Vec2 p) { setTouchPos(p, true); }
    void setTouchPos(engine::Vec2 p, bool moveNode);
    engine::Vec2 getTouchPos() const { return touchPos_; }
    void setTouchSize(engine::Size size) { touchSize_ = size; }
    engine::Size getTouchSize() const { return touchSize_; }
    void setDisableTouchPos(engine::Vec2 p) { disablePos_ = p; }
    void setDisableTouchSize(engine::Size size) { disableSize_ = size; }
    engine::Vec2 getDisableTouchPos() const { return disablePos_; }
    engine::Size getDisableTouchSize() const { return disableSize_; }
    // Added to the scaled touch size.
    void extensionArea(engine::Size size) { extension_ = size; }
    engine::Size getExtensionArea() const { return extension_; }

    // The area contains p (edges included) and the disable rectangle does not.
    bool isTouchArea(engine::Vec2 p);

protected:
    DelegateCalcTouchPosition* getCalcTouchPosition() const { return calc_; }

private:
    DelegateCalcTouchPosition* calc_ = nullptr; // child, owned by the node tree
    engine::Vec2 disablePos_;
    engine::Size disableSize_;
    engine::Vec2 touchPos_;
    engine::Size touchSize_;
    engine::Size extension_;
};
