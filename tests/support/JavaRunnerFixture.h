#pragma once

#include "support/RunnerProcess.h"

#include "JavaVm.h"

#include <gtest/gtest.h>

namespace hamcam::test {

// A runner test that plays through the Java stand-in of the activity: skipped with the VM's own
// reason where no VM can start (the test script's Java VM pass runs it again). Header only, as
// the game and desktop tests that include it link the VM launcher themselves.
class JavaRunnerFixture : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        if (!desktop::JavaVm::available()) {
            GTEST_SKIP() << desktop::JavaVm::unavailableReason();
        }
    }
};

} // namespace hamcam::test
