/*
 * Gives the actor the touch attribute once the base init succeeds.
 */
#include "base/TouchActor.h"

#include "data/CommonAttribute.h"

bool TouchActor::init() {
    if (!Actor::init()) {
        return false;
    }
    initAttribute(data::CommonAttribute::ATTR_ACTOR_TOUCH);
    return true;
}
