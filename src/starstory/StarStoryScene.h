#pragma once

#include "base/BaseScene.h"

namespace starstory {

// Star story 1 (scene 7): the grown star is charged and fired off from the laboratory, leaving a
// fire trail, then the story goes on to scene 8 by itself. Writes nothing to the store: a player
// who leaves meets the story again from here (the star flag of the star screen stays set).
class StarStoryScene : public BaseScene {
public:
    static StarStoryScene* create();
    static engine::Scene* createScene();
    bool init() override;

    // The story background, and the story music (looping) that plays on through stories 2, 3.
    void createContents() override;
    void createClasses() override;

private:
    // The laboratory, the ground and the star.
    void createStoryClasses();
    // The trail's sparkles and the trail.
    void createEffectClasses();
};

} // namespace starstory
