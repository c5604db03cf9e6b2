#pragma once

#include "base/Actor.h"
#include "engine/Ref.h"

class BaseScrollBar;
class BaseScrollManager;

// Links one scroll list and one scroll bar so that each moves the other in proportion: the
// list's scroll range against the bar's track length, in opposite directions (dragging the bar
// down scrolls the list up).
class ScrollWorkingBarAndManager : public Actor {
public:
    static ScrollWorkingBarAndManager* create();
    bool init() override;
    // The link among the children of a scene layer (by its tag), or nullptr.
    static ScrollWorkingBarAndManager* searchFromScene(const engine::Node* scene);

    // Anything but a scroll list (or bar) is ignored.
    void addManager(Actor* manager);
    void addBar(Actor* bar);
    BaseScrollManager* getManager() const { return manager_.get(); }
    BaseScrollBar* getBar() const { return bar_.get(); }

    // The bar was dragged by dy.
    void moveManager(float dy);
    // The list moved by dy.
    void moveBar(float dy);

private:
    // Held so that a partner removed first is never reached freed.
    engine::RefPtr<BaseScrollManager> manager_;
    engine::RefPtr<BaseScrollBar> bar_;
};
