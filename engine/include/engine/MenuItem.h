#pragma once

#include "engine/Node.h"

#include <functional>

namespace engine {

// Something a Menu can press: it is highlighted while a finger is on it and calls back when the
// finger is lifted over it. Anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Node*)>;

    static MenuItem* create(Callback callback = nullptr);
    bool init() override;
    bool init(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Calls the call-back with this item, when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item's area in its parent's space (the menu's).
    Rect rect() const { return boundingBox(); }

protected:
    MenuItem() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

} // namespace engine
