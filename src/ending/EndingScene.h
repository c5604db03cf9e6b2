#pragma once

#include "base/BaseScene.h"

namespace ending {

// The ending (scene 13), after the thirtieth star: five hamsters slide in one after another,
// then seven text panels follow one another while the hamsters take turns to wiggle; after the
// last panel the ending counts as seen and the staff roll starts. It takes no input.
class EndingScene : public BaseScene {
public:
    static EndingScene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    void createClasses() override;

private:
    void createPanelClasses();
    void createHamsterClasses();
};

} // namespace ending
