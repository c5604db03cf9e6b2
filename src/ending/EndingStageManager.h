#pragma once

#include "base/BaseManager.h"

namespace ending {

// Holds the contents of one ending stage over the whole display; the ending takes no input, so
// touches are ignored.
class EndingStageManager : public BaseManager {
public:
    bool init() override;

    void touchBeginInfo(engine::Vec2 p, int touchId) override {}
    void touchMoveInfo(engine::Vec2 p, int touchId) override {}
    void touchEndInfo(engine::Vec2 p, int touchId) override {}
};

} // namespace ending
