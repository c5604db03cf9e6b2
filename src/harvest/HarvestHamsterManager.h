#pragma once

#include "base/BaseManager.h"
#include "lib/WriteSaveData.h"

namespace harvest {

// Holds the hamster and the food's sound picture and covers the whole display: once the result
// is shown, a touch that ends anywhere leaves the harvest.
class HarvestHamsterManager : public BaseManager, public lib::WriteSaveData {
public:
    static HarvestHamsterManager* create();
    bool init() override;

    void touchBeginInfo(engine::Vec2 p, int touchId) override {}
    void touchMoveInfo(engine::Vec2 p, int touchId) override {}
    // Clears the camera's pop flag and goes back to the home screen.
    void touchEndInfo(engine::Vec2 p, int touchId) override;
};

} // namespace harvest
