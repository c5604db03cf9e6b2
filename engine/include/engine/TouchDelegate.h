#pragma once

#include <vector>

namespace engine {

class Ref;
class Touch;

// A receiver of touches. Each event hands over every touch that changed in it, all at once.
// Nothing is swallowed: every registered receiver sees every event.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual void onTouchesBegan(const std::vector<Touch*>& touches) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) {}
    // The touches were taken away by the system; they will not end.
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) {}

    // Whether the receiver takes touches right now (a layer: only while its scene runs).
    virtual bool isTouchReceiving() const { return true; }
    // The reference-counted object behind the receiver, kept alive while it handles an event;
    // nullptr for receivers that are not engine objects.
    virtual Ref* touchDelegateObject() { return nullptr; }
};

} // namespace engine
