#pragma once

#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace engine {

class Scene;

// A full-screen node that can take touches. It has the visible size and places its bottom-left
// corner at its position whatever its anchor. With touches enabled it registers with the
// director's touch dispatcher on entering a scene and leaves it on exit; it receives events only
// while its scene is the running one (not while covered by a pushed scene, not during a
// transition).
class Layer : public Node, public TouchDelegate {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Lower numbers receive touches first; 0 unless set.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }

    void onEnter() override;
    void onExit() override;

    bool isTouchReceiving() const override;
    Ref* touchDelegateObject() override { return this; }

    // The scene at the root of this layer's tree, or nullptr when it is not in one.
    Scene* getScene() const;

private:
    void registerTouches();
    void unregisterTouches();

    bool touchEnabled_ = false;
    bool registered_ = false;
    int touchPriority_ = 0;
};

} // namespace engine
