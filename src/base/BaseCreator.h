#pragma once

#include "base/Actor.h"

class BaseDataKeeper;

// Turns a tag into a new actor of its screen group and registers it for touches and collisions.
// A creator lives on the scene layer, so it finds the scene's dispatchers there.
class BaseCreator : public Actor {
public:
    // The actor of the class that belongs to `tag`, passed through initActor; nullptr for a tag
    // the creator does not know.
    virtual Actor* createActor(int tag) = 0;
    virtual BaseDataKeeper* createDataKeeper(int tag) { return nullptr; }

    void initActor(Actor* actor);
    // Registers the actor with the scene's touch dispatcher if it carries ATTR_ACTOR_TOUCH.
    void addTouchCheck(Actor* actor);
    // Registers the actor with the scene's collision checker if it carries ATTR_ACTOR_COLLISION.
    void addCollisionCheck(Actor* actor);
};
