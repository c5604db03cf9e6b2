/*
 * Registers a layer with the touch dispatcher while it is both running and touch-enabled.
 * touchEnabled_ is the wish and registered_ the actual state; onEnter, onExit and the setters
 * bring the two together.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/Scene.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

Layer::~Layer() {
    // Covers a layer destroyed without onExit, which would leave the dispatcher with a dangling
    // delegate.
    unregisterTouches();
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    // Off stage, just the wish is stored; onEnter acts on it later.
    if (!isRunning()) {
        return;
    }
    if (enabled) {
        registerTouches();
    } else {
        unregisterTouches();
    }
}

void Layer::setTouchPriority(int priority) {
    if (priority == touchPriority_) {
        return;
    }
    touchPriority_ = priority;
    // An unregistered layer needs nothing here, since registerTouches passes the stored priority.
    if (registered_) {
        Director::instance().getTouchDispatcher().addStandardDelegate(this, touchPriority_);
    }
}

void Layer::onEnter() {
    Node::onEnter();
    if (touchEnabled_) {
        registerTouches();
    }
}

void Layer::onExit() {
    // Leaves the dispatcher before the node stops, the reverse of the order in onEnter.
    unregisterTouches();
    Node::onExit();
}

void Layer::registerTouches() {
    if (!registered_) {
        registered_ = true;
        Director::instance().getTouchDispatcher().addStandardDelegate(this, touchPriority_);
    }
}

void Layer::unregisterTouches() {
    if (registered_) {
        registered_ = false;
        Director::instance().getTouchDispatcher().removeDelegate(this);
    }
}

Scene* Layer::getScene() const {
    const Node* root = this;
    while (root->getParent() != nullptr) {
        root = root->getParent();
    }
    // The topmost ancestor need not be a Scene; the cast then gives nullptr, which
    // isTouchReceiving treats as not receiving.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

bool Layer::isTouchReceiving() const {
    if (!isRunning()) {
        return false;
    }
    Scene* scene = getScene();
    return scene != nullptr && scene == Director::instance().getRunningScene();
}

} // namespace engine
