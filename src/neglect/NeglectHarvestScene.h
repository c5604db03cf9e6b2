#pragma once

#include "base/BaseScene.h"

namespace neglect {

// The idle harvest (scene 10), pushed over the home screen: the food the hamsters gathered while
// the player was away, listed per food; receiving it leaves its points pending for the home
// screen and clears the idle counts, and the closing panel's button goes back.
class NeglectHarvestScene : public BaseScene {
public:
    static NeglectHarvestScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    void createClasses() override;

private:
    void createDataClasses();
    void createScrollClasses();
    void createButtonClasses();
};

} // namespace neglect
