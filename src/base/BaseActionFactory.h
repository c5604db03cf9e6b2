#pragma once

#include "base/Actor.h"

#include <string>

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace engine

// Spawns bursts of short-lived effect sprites of one picture at an interval, once or repeatedly,
// while one of its states is current. Each sprite runs the effect of the subclass and removes
// itself when the effect ends.
class BaseActionFactory : public Actor {
public:
    bool init() override;

    // Runs the effect on one new sprite; the effect must end with `callback`, which removes it.
    virtual void createAction(engine::Sprite* sprite, engine::FiniteTimeAction* callback) = 0;

    void setCreateImageName(const std::string& name) { imageName_ = name; }
    const std::string& getCreateImageName() const { return imageName_; }
    // Sprites per burst.
    void setOnceCreateNum(int count) { burstSize_ = count; }
    // Seconds between bursts; the first burst comes at the first chance.
    void setOnceSpaceTimer(float seconds);
    // Bursts repeat until endAction().
    void startAction() { running_ = true; }
    void endAction() { running_ = false; }
    // One burst.
    void startOnceAction() { once_ = true; }
    bool isRunning() const { return running_; }

    // Counts the frame's seconds; whether a burst is due.
    bool isCreateAction(float seconds);
    // A new sprite of the picture, added to the factory.
    engine::Sprite* createSprite();
    void endCallAction(engine::Node* node);

    virtual void updateGame(float seconds);

private:
    float interval_ = 1.0f;
    float timer_ = 0;
    int burstSize_ = 0;
    std::string imageName_;
    bool once_ = false;
    bool running_ = false;
};
