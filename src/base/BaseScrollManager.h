#pragma once

#include "base/BaseManager.h"
#include "base/LoadFunction.h"

#include <vector>

class ScrollWorkingBarAndManager;

// A vertical scroll list: a manager whose touch area is a fixed window. It scrolls by moving
// itself (and so its contents) between its start position and start + scroll range, follows
// the finger, glides on after a flick losing a fixed amount per frame, and treats a touch that
// ends soon after it began moving, or without moving, as a tap on the content under the finger.
// With useBar() it moves a linked scroll bar along (a loading actor until the link exists).
class BaseScrollManager : public BaseManager, public LoadFunction {
public:
    // Points per frame the glide loses.
    static constexpr float GLIDE_DECELERATION = 1.96f;

    bool init() override;
    bool isLoadEnd() override;

    void addAccelerationState(int state) { glideStates_.push_back(state); }
    void useBar() { useBar_ = true; }
    void setScrollWidthNum(int columns) { columns_ = columns; }
    // Seconds a touch may move before it no longer counts as a tap.
    void setConstSpendMoveTime(float seconds) { moveTime_ = seconds; }
    // Added to each row's height; recomputes the scroll range.
    void setContentBetweenSpace(float space);
    // The lowest position (the top of the list shown); moves the manager there.
    void setScrollStartPosition(engine::Vec2 p);
    engine::Vec2 getScrollStartPosition() const { return startPosition_; }

    // How far the manager may rise above its start position.
    float getMoveValue() const { return scrollRange_; }
    float getVelocity() const { return velocity_; }
    int getRowCount() const { return rowCount_; }
    // Moves by dy, held between the limits; reaching one stops the glide.
    void move(float dy);
    bool isAccelerationState() const;
    // Recomputes the scroll range when the number of rows has changed.
    void calcInitLimitMove();
    // The glide speed a touch leaves behind when it ends at p.
    void calcTouchAcceleration(engine::Vec2 p);
    // One frame of the glide.
    void addAcceleration();
    // Tells the linked bar that the list moved by dy.
    void sendMoveInfo(float dy);
    // Links the manager to the scene's bar; false while the link does not exist yet.
    bool addWorkingToManager();

    void touchBeginInfo(engine::Vec2 p, int touchId) override;
    void touchMoveInfo(engine::Vec2 p, int touchId) override;
    void touchEndInfo(engine::Vec2 p, int touchId) override;

    virtual void updateGame(float seconds);

private:
    static bool isSet(engine::Vec2 p);

    float velocity_ = 0;
    bool touching_ = false;
    int touchId_ = 0;
    engine::Vec2 lastPoint_;
    engine::Vec2 latestMovePoint_;
    engine::Vec2 previousMovePoint_;
    std::vector<int> glideStates_;
    int columns_ = 1;
    engine::Vec2 startPosition_;
    float scrollRange_ = 0;
    bool useBar_ = false;
    bool longMove_ = false;
    float moveTime_ = 1.0f;
    bool moving_ = false;
    float movingSeconds_ = 0;
    int rowCount_ = 0;
    // Whether the range was computed for rowCount_ (an empty list still gets its one log line).
    bool rowsComputed_ = false;
    float rowSpace_ = 0;
};
