#pragma once

#include "base/BaseManager.h"

namespace star {

// Holds the five cells of the star box and hands them the touches: a finger down or moving on a
// cell tells it "touch", any finger lifted tells every cell "end". It also ends a page change
// once every cell has drawn its new star.
class StarBoxManager : public BaseManager {
public:
    static StarBoxManager* create();
    bool init() override;

    void touchBeginInfo(engine::Vec2 p, int touchId) override;
    void touchMoveInfo(engine::Vec2 p, int touchId) override;
    void touchEndInfo(engine::Vec2 p, int touchId) override;

    void updateGame(float seconds);

private:
    void touchCells(engine::Vec2 p);
};

} // namespace star
