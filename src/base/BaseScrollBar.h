#pragma once

#include "base/ContentFunction.h"
#include "base/LoadFunction.h"
#include "base/TouchArea.h"

#include <string>

// The thumb of a vertical scroll bar, dragged along a track that runs down from its top
// position. In its first frame it makes the scene's bar-and-list link; dragging it then moves the
// linked scroll list in proportion, and the list moves it back.
class BaseScrollBar : public TouchArea, public ContentFunction, public LoadFunction {
public:
    bool init() override;
    bool isLoadEnd() override { return loadEnd_; }

    // The bar's own taps do nothing.
    void executeContent(engine::Vec2 p, const std::string& key) override {}
    // The thumb picture, added as a child; the touch size becomes its size.
    void createContentImage(const std::string& fileName) override;

    // Sets the track and places the thumb at its top.
    void setScrollBarData(float trackLength, engine::Vec2 top);
    float getMoveValue() const { return trackLength_; }
    float getTravel() const { return travel_; }
    engine::Vec2 getTopPosition() const { return topPosition_; }
    // Moves by dy, held on the track.
    void move(float dy);
    // How far the thumb can travel: the track less the thumb's height.
    void calcInitLimitMove();
    // Tells the linked list that the bar was dragged by dy.
    void sendMoveInfo(float dy);

    void touchBeginInfo(engine::Vec2 p, int touchId) override;
    void touchMoveInfo(engine::Vec2 p, int touchId) override;
    void touchEndInfo(engine::Vec2 p, int touchId) override;

    virtual void updateGame(float seconds);

private:
    bool touching_ = false;
    int touchId_ = 0;
    engine::Vec2 lastPoint_;
    engine::Vec2 topPosition_;
    float trackLength_ = 0;
    float travel_ = 0;
    bool loadEnd_ = false;
};
