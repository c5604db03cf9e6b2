/*
 * Walks from an actor's parent up to the scene layer, adding positions or multiplying scales; the
 * scene's own position and scale stay out of the result.
 */
#include "base/DelegateCalcTouchPosition.h"

namespace {

// Ancestors from the actor's parent up to, not including, the scene layer.
template <class F> void forEachAncestor(Actor* actor, F&& visit) {
    engine::Node* scene = actor->getScene();
    // The null test ends the walk at the topmost node when the scene is not met on the way.
    for (engine::Node* node = actor->getParent(); node != nullptr && node != scene;
         node = node->getParent()) {
        visit(node);
    }
}

} // namespace

DelegateCalcTouchPosition* DelegateCalcTouchPosition::create() {
    return engine::createAutoreleased<DelegateCalcTouchPosition>();
}

engine::Vec2 DelegateCalcTouchPosition::calcDisplayPosition(Actor* actor) const {
    engine::Vec2 sum;
    // A parent at (10, 20) inside a node at (100, 0) gives (110, 20), whatever their scales.
    forEachAncestor(actor, [&](engine::Node* node) { sum += node->getPosition(); });
    return sum;
}

float DelegateCalcTouchPosition::calcDisplayScaleX(Actor* actor) const {
    float scale = actor->getScaleX();
    // An actor at scale 2 under a parent at 0.5 comes out at 1.
    forEachAncestor(actor, [&](engine::Node* node) { scale *= node->getScaleX(); });
    return scale;
}

float DelegateCalcTouchPosition::calcDisplayScaleY(Actor* actor) const {
    float scale = actor->getScaleY();
    forEachAncestor(actor, [&](engine::Node* node) { scale *= node->getScaleY(); });
    return scale;
}

engine::Size DelegateCalcTouchPosition::calcDisplaySize(Actor* actor, engine::Size size) const {
    return {size.width * calcDisplayScaleX(actor), size.height * calcDisplayScaleY(actor)};
}
