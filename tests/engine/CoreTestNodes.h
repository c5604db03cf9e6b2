#pragma once

// Small nodes the engine-core tests use to watch the engine: how many are alive, which
// call-backs ran in which order.

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <functional>
#include <string>
#include <vector>

namespace coretest {

// Every call-back of every watched node, as "name:event", in the order they happened.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Instances of the watched classes alive right now.
inline int& liveCount() {
    static int count = 0;
    return count;
}

template <class Base> class Watched : public Base {
public:
    static Watched* create(std::string name) {
        return engine::createAutoreleased<Watched>(std::move(name));
    }
    bool init(std::string name) {
        name_ = std::move(name);
        return Base::init();
    }
    Watched() { ++liveCount(); }
    ~Watched() override { --liveCount(); }

    void onEnter() override {
        journal().push_back(name_ + ":enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal().push_back(name_ + ":entered");
        Base::onEnterTransitionDidFinish();
    }
    void onExit() override {
        journal().push_back(name_ + ":exit");
        Base::onExit();
    }
    void update(float dt) override {
        ++updates;
        seconds += dt;
        if (onUpdate) {
            onUpdate(this);
        }
    }

    const std::string& name() const { return name_; }
    int updates = 0;
    double seconds = 0;
    std::function<void(Watched*)> onUpdate;

private:
    std::string name_;
};

using WatchedNode = Watched<engine::Node>;
using WatchedScene = Watched<engine::Scene>;

// A layer that writes every touch event it receives to the journal as
// "name:began 0@(10,20) 1@(30,40)".
class TouchLog : public Watched<engine::Layer> {
public:
    static TouchLog* create(std::string name, int priority = 0) {
        TouchLog* layer = engine::createAutoreleased<TouchLog>(std::move(name));
        if (layer != nullptr) {
            layer->setTouchEnabled(true);
            layer->setTouchPriority(priority);
        }
        return layer;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        record("began", touches);
    }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
        record("moved", touches);
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        record("ended", touches);
    }
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override {
        record("cancelled", touches);
    }
    std::function<void(TouchLog*, const std::string&)> onTouch;

private:
    void record(const std::string& kind, const std::vector<engine::Touch*>& touches) {
        std::string line = name() + ":" + kind;
        for (const engine::Touch* t : touches) {
            line += " " + std::to_string(t->getId()) + "@(" +
                    std::to_string(static_cast<int>(t->getLocation().x)) + "," +
                    std::to_string(static_cast<int>(t->getLocation().y)) + ")";
        }
        journal().push_back(line);
        if (onTouch) {
            onTouch(this, kind);
        }
    }
};

// Journal lines that start with `prefix`.
inline std::vector<std::string> linesStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : journal()) {
        if (line.rfind(prefix, 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

// A scene named `name` with one child (tag 1, "<name>.actor") that journals its updates.
inline WatchedScene* makeWatchedScene(const std::string& name) {
    WatchedScene* scene = WatchedScene::create(name);
    WatchedNode* actor = WatchedNode::create(name + ".actor");
    scene->addChild(actor, 0, 1);
    actor->scheduleUpdate();
    return scene;
}

// The journalling child of a scene made by makeWatchedScene.
inline WatchedNode* actorOf(engine::Scene* scene) {
    return static_cast<WatchedNode*>(scene->getChildByTag(1));
}

} // namespace coretest
