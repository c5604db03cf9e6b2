/*
 * Funnels the four touch callbacks into touchActor, which turns a batch of touches into one call
 * per touch and actor, with a kind number choosing the handler. Actors enter through addTouch and
 * leave in the purge that opens each event; no per-frame cleanup runs here, so the count may
 * include dead actors between events.
 */
#include "lib/BaseCheckTouch.h"

#include "base/TouchActor.h"
#include "data/CommonTag.h"
#include "engine/Touch.h"

namespace lib {

BaseCheckTouch* BaseCheckTouch::create() {
    return engine::createAutoreleased<BaseCheckTouch>();
}

bool BaseCheckTouch::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::CommonTag::COMMON_CLASS_CHECK_TOUCH);
    // A standard receiver at priority 0: every touch of an event arrives together.
    setTouchPriority(0);
    setTouchEnabled(true);
    return true;
}

void BaseCheckTouch::addTouch(TouchActor* actor) {
    if (actor != nullptr) {
        actors_.emplace_back(actor);
    }
}

void BaseCheckTouch::touchDestory() {
    std::erase_if(actors_,
                  [](const engine::RefPtr<TouchActor>& actor) { return !actor->isExist(); });
}

void BaseCheckTouch::touchActor(const std::vector<engine::Touch*>& touches, int kind) {
    // Purging first keeps dead actors out of the copy below. One that stops existing during the
    // loop is still called for the rest of this event and leaves the list at the next purge.
    touchDestory();
    // Handlers may register new actors (they get the next event) or destroy others; walk a copy
    // that keeps every actor of this event alive.
    const std::vector<engine::RefPtr<TouchActor>> receivers = actors_;
    // Touches form the outer loop: touches 1 and 2 with actors A and B give the calls 1A, 1B, 2A,
    // 2B.
    for (engine::Touch* touch : touches) {
        engine::Vec2 p = touch->getLocation();
        int id = touch->getId();
        for (const auto& actor : receivers) {
            switch (kind) {
            case TOUCH_BEGIN:
                actor->touchBeginInfo(p, id);
                break;
            case TOUCH_MOVE:
                actor->touchMoveInfo(p, id);
                break;
            case TOUCH_END:
                actor->touchEndInfo(p, id);
                break;
            default:
                break;
            }
        }
    }
}

void BaseCheckTouch::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    touchActor(touches, TOUCH_BEGIN);
}

void BaseCheckTouch::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    touchActor(touches, TOUCH_MOVE);
}

void BaseCheckTouch::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    touchActor(touches, TOUCH_END);
}

void BaseCheckTouch::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    touchActor(touches, TOUCH_END);
}

} // namespace lib
