#pragma once

#include "base/BaseScene.h"

namespace grow {

// The grow screen (scene 4): one hamster kind per page, the button held to pour points into its
// level, the level bar and banner, page and album buttons and the common bar. A page change
// rebuilds the whole scene for the new kind.
class GrowScene : public BaseScene {
public:
    static GrowScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    void createClasses() override;

    void createDataClasses();
    void createCommonBarClasses();
    void createGrowClasses();
    void createButtonClasses();
    void createLabelClasses();
    void createEyecatchClasses();
};

} // namespace grow
