/*
 * Turns frame time into bursts of sprites. updateGame checks the flow state, lets isCreateAction
 * count the time, and for a due burst hands each new sprite to the subclass's createAction with a
 * callback that removes it.
 */
#include "base/BaseActionFactory.h"

#include "engine/ActionInstants.h"
#include "engine/Sprite.h"

bool BaseActionFactory::init() {
    if (!Actor::init()) {
        return false;
    }
    schedule(&BaseActionFactory::updateGame);
    return true;
}

void BaseActionFactory::setOnceSpaceTimer(float seconds) {
    interval_ = seconds;
    // Starting with a full timer makes the first counted frame due at once.
    timer_ = seconds;
}

bool BaseActionFactory::isCreateAction(float seconds) {
    // Time is counted only while a burst is wanted and a picture is named. This is no plain query:
    // each call that gets past here advances the timer.
    if ((!running_ && !once_) || imageName_.empty()) {
        return false;
    }
    timer_ += seconds;
    return timer_ >= interval_;
}

engine::Sprite* BaseActionFactory::createSprite() {
    engine::Sprite* sprite = engine::Sprite::create(imageName_);
    if (sprite != nullptr) {
        addChild(sprite);
    }
    return sprite;
}

void BaseActionFactory::endCallAction(engine::Node* node) {
    if (node != nullptr) {
        node->removeFromParent();
    }
}

void BaseActionFactory::updateGame(float seconds) {
    // Outside the enabled states isCreateAction is not even called, so the timer stands still
    // there.
    if (!isStateRegister() || !isCreateAction(seconds)) {
        return;
    }
    // Subtracting keeps the remainder: with an interval of 0.2 and a timer of 0.216, 0.016 carries
    // over. A long frame still gives one burst per call, and the surplus time makes the following
    // calls due.
    timer_ -= interval_;
    once_ = false;
    for (int i = 0; i < burstSize_; ++i) {
        engine::Sprite* sprite = createSprite();
        if (sprite == nullptr) {
            continue;
        }
        // Removes the sprite without reaching back to the factory, so a sprite that outlives
        // its factory (moved elsewhere by an effect) still ends cleanly.
        createAction(sprite, engine::CallFuncN::create([](engine::Node* node) {
                         if (node != nullptr) {
                             node->removeFromParent();
                         }
                     }));
    }
}
