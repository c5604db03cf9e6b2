#pragma once

#include "JavaVm.h"
#include "bridge/NativeCodeLauncherJNI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#ifndef HAMCAM_JAVA_CLASSPATH
#define HAMCAM_JAVA_CLASSPATH ""
#endif

namespace hamcam::test {

// The desktop activity in the embedded VM, writing every call the game makes into a bridge log
// that lives as long as the recorder. Without a VM (a build with AddressSanitizer run without
// the VM's ASAN_OPTIONS) start() answers false and the test skips, giving unavailableReason(). Only
// game tests include this: the VM launcher is theirs.
class BridgeLogRecorder {
public:
    BridgeLogRecorder() = default;
    BridgeLogRecorder(const BridgeLogRecorder&) = delete;
    BridgeLogRecorder& operator=(const BridgeLogRecorder&) = delete;
    ~BridgeLogRecorder() {
        if (started_) {
            desktop::JavaVm::stop();
        }
        if (!path_.empty()) {
            std::filesystem::remove(path_);
        }
    }

    static bool available() { return desktop::JavaVm::available(); }
    static std::string unavailableReason() { return desktop::JavaVm::unavailableReason(); }

    // Starts the VM with the activity's jar and `extraClassPath` (test activities) behind it.
    bool start(const std::string& extraClassPath = "") {
        if (!available()) {
            return false;
        }
        bridge::setActivityClassPath("");
        path_ = (std::filesystem::path(::testing::TempDir()) /
                 ("hamcam_bridge_" + std::to_string(getpid()) + ".log"))
                    .string();
        std::string classPath = HAMCAM_JAVA_CLASSPATH;
        if (!extraClassPath.empty()) {
            classPath += ":" + extraClassPath;
        }
        std::string error;
        started_ = desktop::JavaVm::start(classPath, path_, error);
        EXPECT_TRUE(started_) << error;
        return started_;
    }

    // The bridge log's lines so far.
    std::vector<std::string> lines() const {
        std::vector<std::string> found;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            found.push_back(line);
        }
        return found;
    }
    // How many calls of `method` (the line's first field) were made; "method\targ" counts the
    // calls with exactly that first argument.
    int count(const std::string& method) const {
        int n = 0;
        for (const std::string& line : lines()) {
            if (line == method || line.rfind(method + "\t", 0) == 0) {
                ++n;
            }
        }
        return n;
    }

private:
    std::string path_;
    bool started_ = false;
};

} // namespace hamcam::test
