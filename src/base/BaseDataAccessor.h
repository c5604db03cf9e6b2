#pragma once

#include "base/Actor.h"
#include "base/LoadFunction.h"

// Loads game data in steps, one step per frame; the scene waits for it (a loading actor).
class BaseDataAccessor : public Actor, public LoadFunction {
public:
    bool init() override;

    bool isLoadEnd() override { return loadEnd_; }
    // Does step `step` and answers false (calling addInitCount), or answers true once every step
    // is done.
    virtual bool initData(int step) = 0;
    void addInitCount() { ++step_; }
    int getStep() const { return step_; }

    virtual void updateGame(float seconds);

private:
    int step_ = 0;
    bool loadEnd_ = false;
};
