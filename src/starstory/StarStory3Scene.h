#pragma once

#include "base/BaseScene.h"

namespace starstory3 {

// Star story 3 (scene 9): the star arrives in its place, the player taps the success panel, the
// star bonus is paid with the record of the opened star, and the star may open a camera (with
// its bonus and perhaps a hamster kind), ask for a review, or start the ending; then back to
// the star screen. The story music of scene 7 plays on.
class StarStory3Scene : public BaseScene {
public:
    static StarStory3Scene* create();
    static engine::Scene* createScene();
    bool init() override;

    void createContents() override;
    void createClasses() override;

private:
    // The two banners and the success panel.
    void createEyecatchClasses();
    // The review request with its buttons inside.
    void createReviewClasses();
};

} // namespace starstory3
