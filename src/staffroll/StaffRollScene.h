#pragma once

#include "base/BaseScene.h"

namespace staffroll {

// The staff roll (scene 14), after the ending: three credit pictures one after another over a
// dancing hamster, then back to the home screen. It takes no input and writes nothing.
class StaffRollScene : public BaseScene {
public:
    static StaffRollScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    // The creator, the credits and the dancer, in this order.
    void createClasses() override;
};

} // namespace staffroll
