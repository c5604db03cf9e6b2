#pragma once

#include "base/BaseManager.h"

namespace game {

// Holds the six camera buttons. Its area is the whole display, so it clips nothing; the buttons
// take their own touches.
class LiveCameraManager : public BaseManager {
public:
    static LiveCameraManager* create();
    bool init() override;

    void touchBeginInfo(engine::Vec2 p, int touchId) override {}
    void touchMoveInfo(engine::Vec2 p, int touchId) override {}
    void touchEndInfo(engine::Vec2 p, int touchId) override {}
};

} // namespace game
