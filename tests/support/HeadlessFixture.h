#pragma once

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>

namespace hamcam::test {

// Base of the tests that drive the engine: a fresh HeadlessEngine per test (see there), torn
// down after it. Override `options()` for a test class that needs another window size, another
// start time or no renderer.
class HeadlessFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual HeadlessEngine::Options options() const { return {}; }

    HeadlessEngine& headless() { return *headless_; }
    engine::Renderer* renderer() const { return headless_->renderer(); }

    void runScene(engine::Scene* scene) { headless_->runScene(scene); }
    void step(int frames = 1) { headless_->step(frames); }
    void step(int frames, float dt) { headless_->step(frames, dt); }
    void stepSeconds(double seconds) { headless_->stepSeconds(seconds); }
    void press(engine::Vec2 point, int id = 0) { headless_->press(point, id); }
    void move(engine::Vec2 point, int id = 0) { headless_->move(point, id); }
    void release(engine::Vec2 point, int id = 0) { headless_->release(point, id); }
    void cancel(engine::Vec2 point, int id = 0) { headless_->cancel(point, id); }
    void tap(engine::Vec2 point, int id = 0) { headless_->tap(point, id); }
    bool screenshot(const std::string& path) { return headless_->screenshot(path); }

private:
    std::unique_ptr<HeadlessEngine> headless_;
};

} // namespace hamcam::test
