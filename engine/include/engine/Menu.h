#pragma once

#include "engine/Layer.h"
#include "engine/MenuItem.h"

#include <initializer_list>
#include <vector>

namespace engine {

// A touch layer of menu items. A touch that lands on an item highlights it, moving the finger
// moves the highlight to the item under it (or none), and lifting the finger over the
// highlighted item calls it. One touch at a time; items are hit-tested in their parent's space,
// the top-most drawn first. The menu sits at (0, 0) unless moved, so items are placed in
// design points.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Lines the items up around the menu's origin, `padding` points apart.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    // The enabled, visible item under a point in design points, or nullptr.
    MenuItem* itemForTouch(Vec2 location) const;

    void onTouchesBegan(const std::vector<Touch*>& touches) override;
    void onTouchesMoved(const std::vector<Touch*>& touches) override;
    void onTouchesEnded(const std::vector<Touch*>& touches) override;
    void onExit() override;

protected:
    Menu() = default;
    template <class T, class... Args> friend T* createAutoreleased(Args&&... args);

private:
    bool isShownOnScreen() const;
    void select(MenuItem* item);

    bool enabled_ = true;
    int trackedTouch_ = -1;
    bool tracking_ = false;
    RefPtr<MenuItem> selected_;
};

} // namespace engine
