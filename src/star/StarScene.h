#pragma once

#include "base/BaseScene.h"

namespace star {

// The star screen (scene 5): points are poured into the star being grown, which levels up to 10
// and then leaves for the star stories; along the top, the star box of the stars opened so far.
class StarScene : public BaseScene {
public:
    // Numbers drawn and thrown away after seeding.
    static constexpr int RANDOM_SKIP = 10;

    static StarScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    void createClasses() override;

    void createCommonBarClasses();
    void createStarClasses();
    void createButtonClasses();
    void createLabelClasses();
    void createEffectClasses();
};

} // namespace star
