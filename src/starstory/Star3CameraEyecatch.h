#pragma once

#include "base/BaseEyecatch.h"

namespace starstory3 {

// The banner of a newly opened camera, with the camera's number and the camera bonus. Both were
// stored with the star's record before it plays; when it ends the story goes on to the review
// request or the star screen.
class Star3CameraEyecatch : public BaseEyecatch {
public:
    static constexpr float HOLD_SEC = 2.7f;

    static Star3CameraEyecatch* create();
    bool init() override;

    void createEyecatchAction(engine::Sprite* sprite) override;
    void endEyecatchAction() override;

    // Open cameras when the scene was made, before the new one.
    int getCamerasBefore() const { return camerasBefore_; }
    engine::Sprite* getPlacePicture() const { return place_; }

private:
    int camerasBefore_ = 0;
    engine::Sprite* place_ = nullptr; // child of the banner picture
};

} // namespace starstory3
