/*
 * Lays out menu items and turns touches into highlights and activations. One touch is tracked at a
 * time: it must begin on an item, may slide between items while the highlight follows, and
 * activates the item it is released on. The tracking flag, the touch id and the selected item
 * change together through the touch handlers, and leaving the scene resets them.
 */
#include "engine/Menu.h"

#include "engine/Touch.h"

namespace engine {

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createAutoreleased<Menu>(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithItem(MenuItem* item) {
    return create({item});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createAutoreleased<Menu>(items);
}

bool Menu::init() {
    if (!Layer::init()) {
        return false;
    }
    setPosition(Vec2(0, 0));
    // Menus are asked before the other layers, like buttons drawn on top of them.
    setTouchPriority(-128);
    setTouchEnabled(true);
    return true;
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!init()) {
        return false;
    }
    // Later items get a higher order and so are drawn, and hit, above earlier ones. Null entries
    // are skipped and use up no number.
    int z = 0;
    for (MenuItem* item : items) {
        if (item != nullptr) {
            addChild(item, z++);
        }
    }
    return true;
}

void Menu::alignItemsVertically(float padding) {
    // Starting at minus one padding cancels the extra one the loop adds. Two items 40 high with
    // padding 10 give -10 + 50 + 50 = 90, so their centres land at 25 and -25. This relies on the
    // centred anchor that MenuItem sets.
    float height = -padding;
    for (Node* child : getChildren()) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    // Same sum as for the vertical case, but run from left to right: widths 60 and 40 with padding
    // 20 give 120, and centres at -30 and 40.
    float width = -padding;
    for (Node* child : getChildren()) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

bool Menu::isShownOnScreen() const {
    // A hidden ancestor hides the whole subtree, so the menu's own flag is not enough.
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::itemForTouch(Vec2 location) const {
    const Vec2 local = convertToNodeSpace(location);
    const std::vector<Node*>& children = getChildren();
    // Children are kept in drawing order: the last drawn is on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item != nullptr && item->isVisible() && item->isEnabled() &&
            item->rect().containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moves within one item end here, so its selected() is not called again for every touch event.
    // A null item just clears the highlight.
    if (selected_.get() == item) {
        return;
    }
    if (selected_) {
        selected_->unselected();
    }
    selected_ = RefPtr<MenuItem>(item);
    if (selected_) {
        selected_->selected();
    }
}

void Menu::onTouchesBegan(const std::vector<Touch*>& touches) {
    // Further fingers are ignored while one is tracked. A touch that begins beside the items
    // starts no tracking, so sliding onto an item later does not highlight it.
    if (tracking_ || !enabled_ || !isShownOnScreen()) {
        return;
    }
    for (Touch* touch : touches) {
        if (MenuItem* item = itemForTouch(touch->getLocation()); item != nullptr) {
            tracking_ = true;
            trackedTouch_ = touch->getId();
            select(item);
            return;
        }
    }
}

void Menu::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!tracking_) {
        return;
    }
    for (Touch* touch : touches) {
        if (touch->getId() == trackedTouch_) {
            // Off the items this selects null, but tracking goes on, so the finger can come back.
            select(itemForTouch(touch->getLocation()));
        }
    }
}

void Menu::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!tracking_) {
        return;
    }
    for (Touch* touch : touches) {
        if (touch->getId() != trackedTouch_) {
            continue;
        }
        // All tracking state is cleared before the call-back runs, so the call-back meets an idle
        // menu. The local reference keeps the item alive once select(nullptr) has dropped the
        // menu's own.
        tracking_ = false;
        trackedTouch_ = -1;
        RefPtr<MenuItem> item = selected_;
        select(nullptr);
        // The release counts only over the highlighted item, and only while the menu still
        // takes touches.
        if (item && enabled_ && item->isEnabled() &&
            item.get() == itemForTouch(touch->getLocation())) {
            // The call-back may remove the menu from the scene; this reference holds it until
            // activate() returns.
            RefPtr<Menu> keep(this);
            item->activate();
        }
        return;
    }
}

void Menu::onExit() {
    tracking_ = false;
    trackedTouch_ = -1;
    select(nullptr);
    Layer::onExit();
}

} // namespace engine
