#pragma once

#include "base/BaseScene.h"

namespace starstory2 {

// Star story 2 (scene 8): the star flies up through the sky, throwing sparkles below it, then
// the story goes on to scene 9 by itself. The story music of scene 7 plays on.
class StarStory2Scene : public BaseScene {
public:
    static StarStory2Scene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    void createClasses() override;
};

} // namespace starstory2
