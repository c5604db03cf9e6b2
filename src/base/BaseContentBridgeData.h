#pragma once

#include "base/BaseBridgeData.h"
#include "engine/Geometry.h"

// A record for one content of a factory: where it goes and how large it is. Screens derive their
// own records with the per-content fields.
class BaseContentBridgeData : public BaseBridgeData {
public:
    static BaseContentBridgeData* create();

    virtual engine::Vec2 getContentPosition() const { return contentPosition_; }
    virtual void setContentPosition(engine::Vec2 position) { contentPosition_ = position; }
    virtual engine::Size getContentSizeInBridge() const { return contentSize_; }
    virtual void setContentSizeInBridge(engine::Size size) { contentSize_ = size; }

private:
    engine::Vec2 contentPosition_;
    engine::Size contentSize_;
};
