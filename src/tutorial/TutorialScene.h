#pragma once

#include "base/BaseScene.h"

namespace tutorial {

// The help (scene 12): two full-screen pages, one above the other in a scrolling list, and a
// close button back to the screen that pushed it. It keeps no state of its own.
class TutorialScene : public BaseScene {
public:
    static TutorialScene* create();
    static engine::Scene* createScene();
    bool init() override;

    // No backdrop: the pages fill the screen.
    void createContents() override {}
    void createClasses() override;

private:
    void createTutorialClasses();
    void createScrollClasses();
};

} // namespace tutorial
