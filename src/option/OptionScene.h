#pragma once

#include "base/BaseScene.h"

namespace option {

// The option screen (scene 11), pushed over the home screen: the sound and notification
// switches, the review and more-apps buttons and the close button back. The switches' states
// live in the store only.
class OptionScene : public BaseScene {
public:
    static OptionScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    // The buttons only.
    void createClasses() override;
};

} // namespace option
