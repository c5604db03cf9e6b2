#include "base/BaseCreator.h"

#include "base/TouchActor.h"

#include "data/CommonAttribute.h"
#include "data/CommonTag.h"
#include "engine/Log.h"
#include "lib/BaseCheckCollision.h"
#include "lib/BaseCheckTouch.h"

void BaseCreator::initActor(Actor* actor) {
    addTouchCheck(actor);
    addCollisionCheck(actor);
}

void BaseCreator::addTouchCheck(Actor* actor) {
    if (actor == nullptr || !actor->hasAttribute(data::CommonAttribute::ATTR_ACTOR_TOUCH)) {
        return;
    }
    auto* touch = dynamic_cast<TouchActor*>(actor);
    engine::Node* scene = getScene();
    auto* dispatcher = scene != nullptr ? dynamic_cast<lib::BaseCheckTouch*>(scene->getChildByTag(
                                              data::CommonTag::COMMON_CLASS_CHECK_TOUCH))
                                        : nullptr;
    if (touch == nullptr || dispatcher == nullptr) {
        engine::log("タッチ登録できない tag:%d", actor->getTag());
        return;
    }
    dispatcher->addTouch(touch);
}

void BaseCreator::addCollisionCheck(Actor* actor) {
    if (actor == nullptr || !actor->hasAttribute(data::CommonAttribute::ATTR_ACTOR_COLLISION)) {
        return;
    }
    engine::Node* scene = getScene();
    auto* checker = scene != nullptr ? dynamic_cast<lib::BaseCheckCollision*>(scene->getChildByTag(
                                           data::CommonTag::COMMON_CLASS_CHECK_COLLISIION))
                                     : nullptr;
    if (checker == nullptr) {
        engine::log("衝突登録できない tag:%d", actor->getTag());
        return;
    }
    checker->addCollision(actor);
}
