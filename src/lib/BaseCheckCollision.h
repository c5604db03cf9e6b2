#pragma once

#include "base/Actor.h"
#include "engine/Ref.h"

#include <vector>

namespace lib {

// The collision checker of a scene layer. It keeps the actors that carry ATTR_ACTOR_COLLISION
// and forgets those marked as no longer existing; no pair test is defined for them.
class BaseCheckCollision : public Actor {
public:
    static BaseCheckCollision* create();
    bool init() override;

    void addCollision(Actor* actor);
    // Drops every registered actor marked as no longer existing.
    void collisionDestory();
    std::size_t getCollisionActorCount() const { return actors_.size(); }

    void updateGame(float seconds);

private:
    std::vector<engine::RefPtr<Actor>> actors_;
};

} // namespace lib
