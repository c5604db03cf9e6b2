#pragma once

#include "base/BaseContent.h"

#include <string>
#include <vector>

namespace engine {
class ProgressTimer;
}

// A horizontal fill bar set from a value and a maximum (or straight from a percentage), on an
// optional back picture. Registered percentages fire execute() once each when the fill gets
// there, until they are registered again: a level bar registers 100, levels up in execute(100),
// sets a new maximum and value 0 and registers 100 again.
class BaseTimeBar : public BaseContent {
public:
    bool init() override;

    // Called when the fill reaches a registered percentage.
    virtual void execute(float percent) = 0;
    void executeContent(engine::Vec2 p, const std::string& key) override {}

    // The bar from `barFile` on the back picture `backFile` (none when empty); a maximum of 1 or
    // less counts as 1.
    void createTimeBar(const std::string& barFile, const std::string& backFile, float maxTime);
    void createTimeBar(const std::string& barFile, float maxTime);

    // A maximum of 0 or less counts as 1 (the fill divides by it).
    void setTimeBarMax(float maxTime);
    float getMaxTime() const { return maxTime_; }
    float getSpendTime() const { return spendTime_; }
    engine::ProgressTimer* getTimeBar() const { return timeBar_; }
    float getPercent() const { return percent_; }

    // Sets the value, held to 0..max, and shows its fill.
    void setBarTime(float value);
    // Sets the fill, held to 0..100, and the value that matches it.
    void setBarPercent(float percent);
    // Shows a fill without changing the value.
    void updateBarPercent(float percent);
    // The fill of the current value: rising with it, or falling for a downward bar.
    float calcPercent() const;

    // Registers a percentage (again: it may fire once more).
    void addArrivalPercent(float percent);
    // Whether the fill just reached a registered percentage not reached before (marking it);
    // at most one fires per call.
    bool isArraivalPercent(float percent);
    // Every registered percentage may fire again.
    void arrivalPercentAgain();
    static float isPercentLimitOver(float percent);

    // Where the bar sits inside the actor.
    void setFrontPosition(engine::Vec2 p);
    // Up: the fill grows with the value; down: it shrinks.
    void setUpOrDown(bool up) { up_ = up; }
    bool isUp() const { return up_; }
    // Fills from the left edge or from the right edge.
    void setStartLeftOrRight(bool left);
    // Value 0 with the bar shown full.
    void stopFullInitBar();

private:
    struct Arrival {
        float percent;
        bool reached;
    };

    engine::ProgressTimer* timeBar_ = nullptr; // child once created
    bool up_ = true;
    bool startLeft_ = true;
    float percent_ = 0;
    float maxTime_ = 1.0f;
    float spendTime_ = 0;
    std::vector<Arrival> arrivals_;
};
