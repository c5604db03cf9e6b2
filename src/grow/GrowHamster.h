#pragma once

#include "base/TouchArea.h"

namespace engine {
class Sprite;
}

namespace grow {

class GrowHamsterMove;

// The hamster of the page with its profile plate above it. An opened kind bounces when tapped
// and now and then pays as many points as its level; a kind not opened yet is a silhouette that
// ignores taps.
class GrowHamster : public TouchArea {
public:
    // Share of the picture that answers a tap.
    static constexpr float TOUCH_RATE = 0.6f;
    static constexpr float PROFILE_SCALE = 1.5f;
    // Chance that a tap pays the bonus.
    static constexpr double BONUS_RATE = 0.1;

    static GrowHamster* create();
    bool init() override;

    void touchBeginInfo(engine::Vec2 p, int touchId) override {}
    void touchMoveInfo(engine::Vec2 p, int touchId) override {}
    // A lift on the hamster of an opened kind starts a bounce unless one runs.
    void touchEndInfo(engine::Vec2 p, int touchId) override;

    // Plays bounce `kind` on the hamster picture; its end may pay the bonus.
    void startMove(int kind);
    engine::Sprite* getHamsterImage() const { return hamster_; }
    engine::Sprite* getProfileImage() const { return profile_; }
    bool isBusy() const { return busy_; }
    bool isTouchable() const { return touchable_; }

    void updateGame(float seconds);

private:
    // Builds the pictures of the page's kind.
    void createHamster();
    void endMove();

    engine::Sprite* hamster_ = nullptr; // child, owned by the node tree
    engine::Sprite* profile_ = nullptr; // child, owned by the node tree
    GrowHamsterMove* move_ = nullptr;   // child, owned by the node tree
    bool busy_ = false;
    bool touchable_ = false;
};

} // namespace grow
