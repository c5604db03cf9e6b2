#pragma once

#include "base/Actor.h"

#include <span>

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

protected:
    // One row of a creator's table: a tag and the create() of its class.
    struct MakerRow {
        int tag;
        Actor* (*make)();
    };
    template <class T> static Actor* make() { return T::create(); }

    // The actor of the row for `tag`, passed through initActor. A tag missing from the table is
    // a programming mistake (a typo in a scene's list, a row forgotten): it is logged with this
    // creator's tag and gives nullptr. Costs a scan of the table.
    Actor* createFromTable(int tag, std::span<const MakerRow> table);
    // Logs a tag this creator was asked for but does not know.
    void logUnknownTag(int tag) const;

public:
    // Registers the actor with the scene's touch dispatcher if it carries ATTR_ACTOR_TOUCH.
    void addTouchCheck(Actor* actor);
    // Registers the actor with the scene's collision checker if it carries ATTR_ACTOR_COLLISION.
    void addCollisionCheck(Actor* actor);
};
