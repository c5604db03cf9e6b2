#include "engine/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    return createAutoreleased<MenuItem>(std::move(callback));
}

bool MenuItem::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool MenuItem::init(Callback callback) {
    callback_ = std::move(callback);
    return init();
}

void MenuItem::activate() {
    if (enabled_ && callback_) {
        // The call-back may remove the item (and the menu); keep it alive until it returns.
        RefPtr<MenuItem> keep(this);
        Callback call = callback_;
        call(this);
    }
}

} // namespace engine
