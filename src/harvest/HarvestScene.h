#pragma once

#include "base/BaseScene.h"

namespace harvest {

// The catch after a camera tap (scene 3): one food of the tapped kind, drawn by rarity and
// level, recorded and shown with its effects until the first tap leads back home.
class HarvestScene : public BaseScene {
public:
    static HarvestScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    void createClasses() override;

private:
    void createCreatorClasses();
    void createDataClasses();
    void createHarvestClasses();
    void createHamsterEffectClasses();
    void createLabelClasses();
};

} // namespace harvest
