#pragma once

#include "JavaVm.h"
#include "bridge/NativeCodeLauncherJNI.h"

#include "engine/Clock.h"
#include "engine/Jni.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#ifndef HAMCAM_JAVA_CLASSPATH
#define HAMCAM_JAVA_CLASSPATH ""
#endif
#ifndef HAMCAM_JAVA_TEST_CLASSPATH
#define HAMCAM_JAVA_TEST_CLASSPATH ""
#endif

// Runs the bridge against the real desktop activity in the embedded VM (the runner's launcher),
// with a fresh bridge log and a fake clock per test. The VM cannot run beside AddressSanitizer,
// so there every test of this fixture is skipped.
class JavaBridge : public ::testing::Test {
protected:
    void SetUp() override {
        if (!desktop::JavaVm::available()) {
            GTEST_SKIP() << "no Java VM in a build with AddressSanitizer";
        }
        engine::setLogQuiet(true);
        engine::clock::setFakeNow(1767225600);
        bridge::setActivityClassPath("");
        logPath_ = (std::filesystem::path(::testing::TempDir()) /
                    ("hamcam_bridge_" + std::to_string(getpid()) + ".log"))
                       .string();
        const std::string classPath =
            std::string(HAMCAM_JAVA_CLASSPATH) + ":" + HAMCAM_JAVA_TEST_CLASSPATH;
        std::string error;
        ASSERT_TRUE(desktop::JavaVm::start(classPath, logPath_, error)) << error;
    }
    void TearDown() override {
        bridge::setActivityClassPath("");
        desktop::JavaVm::stop();
        engine::clock::useSystemClock();
        engine::setLogQuiet(false);
        if (!logPath_.empty()) {
            std::filesystem::remove(logPath_);
        }
    }

    // The bridge log's lines so far.
    std::vector<std::string> bridgeLines() const {
        std::vector<std::string> lines;
        std::ifstream in(logPath_);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Calls a static method of a test class directly, outside the bridge.
    static jint callStaticInt(const char* classPath, const char* method) {
        JNIEnv* env = engine::jni::env();
        jclass cls = env->FindClass(classPath);
        EXPECT_NE(cls, nullptr) << classPath;
        if (cls == nullptr) {
            env->ExceptionClear();
            return -1;
        }
        jmethodID id = env->GetStaticMethodID(cls, method, "()I");
        const jint result = id != nullptr ? env->CallStaticIntMethod(cls, id) : -1;
        env->DeleteLocalRef(cls);
        return result;
    }
    static void callStaticVoid(const char* classPath, const char* method) {
        JNIEnv* env = engine::jni::env();
        jclass cls = env->FindClass(classPath);
        ASSERT_NE(cls, nullptr) << classPath;
        jmethodID id = env->GetStaticMethodID(cls, method, "()V");
        ASSERT_NE(id, nullptr) << method;
        env->CallStaticVoidMethod(cls, id);
        env->DeleteLocalRef(cls);
    }

    std::string logPath_;
};
