#pragma once

#include "base/BaseEyecatch.h"

namespace star {

class StarCameraPlaceLabel;
class StarLabelEyecatchBonus;

// The camera-opened banner. Its request is normally set and used up within the last star story;
// here it plays only if the request was left standing.
class CameraOpenEyecatch : public BaseEyecatch {
public:
    static constexpr float BONUS_RISE = 50.0f;

    static CameraOpenEyecatch* create();
    bool init() override;

    void createEyecatchAction(engine::Sprite* sprite) override;

private:
    void createLabels();

    StarCameraPlaceLabel* placeLabel_ = nullptr;   // child of the banner, owned by the node tree
    StarLabelEyecatchBonus* bonusLabel_ = nullptr; // child of the banner, owned by the node tree
};

} // namespace star
