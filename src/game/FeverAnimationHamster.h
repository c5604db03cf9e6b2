#pragma once

#include "base/Actor.h"

namespace engine {
class Action;
class Sprite;
} // namespace engine

namespace game {

// The hamster of the fever eyecatch: it stands still while the banner sweeps in, then dances
// (two pictures in turn) while the banner holds.
class FeverAnimationHamster : public Actor {
public:
    // Plays of the two-picture dance.
    static constexpr int DANCE_LOOP_NUM = 5;
    static constexpr const char* ANIMATION_NAME = "HamAnime";

    static FeverAnimationHamster* create();
    bool init() override;

    // Shows the still hamster and starts the dance after the sweep-in.
    void start();
    // The dance: the two pictures, FEVER_VIEW_SEC / DANCE_LOOP_NUM each, DANCE_LOOP_NUM plays.
    // nullptr when the pictures are missing.
    engine::Action* createHamAnimeAction();
    // Hides the still hamster, leaving the dancing one.
    void hideHam();

    engine::Sprite* getStillImage() const { return still_; }
    engine::Sprite* getDanceImage() const { return dance_; }

private:
    engine::Sprite* still_ = nullptr; // child, owned by the node tree
    engine::Sprite* dance_ = nullptr; // child, owned by the node tree
};

} // namespace game
