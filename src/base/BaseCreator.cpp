/*
 * Finds the row for a tag, calls its maker and registers the new actor with the scene's touch
 * dispatcher and collision checker, depending on the attributes it carries. Both services are
 * looked up by tag on the scene at each registration, so the creator must already be in a scene
 * that holds them. If one is missing, the actor is still returned, but the failed registration is
 * logged.
 */
#include "base/BaseCreator.h"

#include "base/ChildByTag.h"
#include "base/TouchActor.h"

#include "data/CommonAttribute.h"
#include "data/CommonTag.h"
#include "engine/Log.h"
#include "lib/BaseCheckCollision.h"
#include "lib/BaseCheckTouch.h"

namespace {

// The service actor of type T that the scene layer holds under `tag`, or nullptr.
template <class T> T* sceneService(const Actor* creator, int tag) {
    return childByTag<T>(creator->getScene(), tag);
}

} // namespace

// The first matching row wins, so a repeated tag further down has no effect. A maker that yields
// nullptr gives nullptr without the unknown-tag log.
Actor* BaseCreator::createFromTable(int tag, std::span<const MakerRow> table) {
    for (const MakerRow& row : table) {
        if (row.tag == tag) {
            Actor* actor = row.make();
            if (actor != nullptr) {
                initActor(actor);
            }
            return actor;
        }
    }
    logUnknownTag(tag);
    return nullptr;
}

void BaseCreator::logUnknownTag(int tag) const {
    engine::log("クリエイター %d はタグ %d を知らない", getTag(), tag);
}

void BaseCreator::initActor(Actor* actor) {
    addTouchCheck(actor);
    addCollisionCheck(actor);
}

void BaseCreator::addTouchCheck(Actor* actor) {
    // The attribute must be set by the time initActor runs; without it the actor is skipped
    // silently.
    if (actor == nullptr || !actor->hasAttribute(data::CommonAttribute::ATTR_ACTOR_TOUCH)) {
        return;
    }
    auto* touch = dynamic_cast<TouchActor*>(actor);
    auto* dispatcher =
        sceneService<lib::BaseCheckTouch>(this, data::CommonTag::COMMON_CLASS_CHECK_TOUCH);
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
    auto* checker =
        sceneService<lib::BaseCheckCollision>(this, data::CommonTag::COMMON_CLASS_CHECK_COLLISIION);
    if (checker == nullptr) {
        engine::log("衝突登録できない tag:%d", actor->getTag());
        return;
    }
    checker->addCollision(actor);
}
