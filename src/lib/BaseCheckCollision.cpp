/*
 * Holds a counted reference to each registered actor and, in a per-frame update, lets go of those
 * whose isExist() has turned false. Duplicates are not looked for, so an actor added twice is
 * counted twice until it is dropped.
 */
#include "lib/BaseCheckCollision.h"

#include "data/CommonTag.h"

#include <algorithm>

namespace lib {

BaseCheckCollision* BaseCheckCollision::create() {
    return engine::createAutoreleased<BaseCheckCollision>();
}

bool BaseCheckCollision::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::CommonTag::COMMON_CLASS_CHECK_COLLISIION);
    schedule(&BaseCheckCollision::updateGame);
    return true;
}

void BaseCheckCollision::addCollision(Actor* actor) {
    if (actor != nullptr) {
        actors_.emplace_back(actor);
    }
}

void BaseCheckCollision::collisionDestory() {
    std::erase_if(actors_, [](const engine::RefPtr<Actor>& actor) { return !actor->isExist(); });
}

void BaseCheckCollision::updateGame(float seconds) {
    collisionDestory();
}

} // namespace lib
