#include "base/Actor.h"

#include "base/BaseScene.h"
#include "engine/Scene.h"
#include "lib/SingletonGameState.h"

#include <algorithm>

Actor::Actor() {
    setTag(0);
}

Actor* Actor::create() {
    return engine::createAutoreleased<Actor>();
}

bool Actor::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    lib::Display::init();
    return true;
}

bool Actor::isStateRegister() const {
    int state = getState()->state();
    return std::find(enableStates_.begin(), enableStates_.end(), state) != enableStates_.end();
}

engine::Node* Actor::getScene() const {
    // The scene layer is the node right below the engine scene at the root. A scene layer that
    // is not inside an engine scene (yet) is the root itself, or recognised by its class.
    const engine::Node* belowRoot = this;
    engine::Node* root = nullptr;
    for (engine::Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (dynamic_cast<BaseScene*>(node) != nullptr) {
            return node;
        }
        if (node->getParent() == nullptr) {
            root = node;
        } else {
            belowRoot = node;
        }
    }
    if (root == nullptr) {
        return nullptr;
    }
    if (dynamic_cast<engine::Scene*>(root) != nullptr) {
        return const_cast<engine::Node*>(belowRoot);
    }
    return root;
}
