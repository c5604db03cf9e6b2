#pragma once

#include "base/BaseContentBridgeData.h"

#include <string>

namespace game {

// The record of one live camera: which camera it is, how long it stays closed after a harvest
// and the stem of its picture names.
class LiveCameraBridgeData : public BaseContentBridgeData {
public:
    static LiveCameraBridgeData* create();

    virtual int getKindPlace() const { return kindPlace_; }
    virtual void setKindPlace(int place) { kindPlace_ = place; }
    virtual float getCameraSec() const { return cameraSec_; }
    virtual void setCameraSec(float seconds) { cameraSec_ = seconds; }
    virtual const std::string& getCameraBackImage() const { return cameraBackImage_; }
    virtual void setCameraBackImage(const std::string& stem) { cameraBackImage_ = stem; }

private:
    int kindPlace_ = 0;
    float cameraSec_ = 0;
    std::string cameraBackImage_;
};

} // namespace game
