#pragma once

#include "base/Actor.h"

namespace starstory3 {

// The review request after the second and fifth star, shown exactly while the story is in its
// review state; its two buttons live inside it. It takes one answer only, so two fingers on its
// buttons in one event cannot pay or leave twice.
class StarStory3ReviewPanel : public Actor {
public:
    static StarStory3ReviewPanel* create();
    bool init() override;

    // True for the first answer only.
    bool takeAnswer();
    bool isAnswered() const { return answered_; }

    void updateGame(float seconds);

private:
    bool answered_ = false;
};

} // namespace starstory3
