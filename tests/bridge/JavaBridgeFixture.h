#pragma once

#include "bridge/NativeCodeLauncherJNI.h"
#include "support/BridgeLogRecorder.h"

#include "engine/Clock.h"
#include "engine/Jni.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#ifndef HAMCAM_JAVA_TEST_CLASSPATH
#define HAMCAM_JAVA_TEST_CLASSPATH ""
#endif

// Runs the bridge against the real desktop activity in the embedded VM (the runner's launcher),
// with a fresh bridge log and a fake clock per test. Beside AddressSanitizer the VM runs only
// with the ASAN_OPTIONS it needs; without them every test of this fixture is skipped.
class JavaBridge : public ::testing::Test {
protected:
    void SetUp() override {
        if (!hamcam::test::BridgeLogRecorder::available()) {
            GTEST_SKIP() << desktop::JavaVm::unavailableReason();
        }
        engine::setLogQuiet(true);
        engine::clock::setFakeNow(1767225600);
        recorder_ = std::make_unique<hamcam::test::BridgeLogRecorder>();
        ASSERT_TRUE(recorder_->start(HAMCAM_JAVA_TEST_CLASSPATH));
    }
    void TearDown() override {
        bridge::setActivityClassPath("");
        recorder_.reset();
        engine::clock::useSystemClock();
        engine::setLogQuiet(false);
    }

    // The bridge log's lines so far.
    std::vector<std::string> bridgeLines() const {
        return recorder_ ? recorder_->lines() : std::vector<std::string>{};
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
        EXPECT_NE(id, nullptr) << method;
        const jint result = id != nullptr ? env->CallStaticIntMethod(cls, id) : -1;
        expectNoException(env, method);
        env->DeleteLocalRef(cls);
        return result;
    }
    static void callStaticVoid(const char* classPath, const char* method) {
        JNIEnv* env = engine::jni::env();
        jclass cls = env->FindClass(classPath);
        ASSERT_NE(cls, nullptr) << classPath;
        jmethodID id = env->GetStaticMethodID(cls, method, "()V");
        if (id == nullptr) {
            env->ExceptionClear();
            env->DeleteLocalRef(cls);
            FAIL() << method;
        }
        env->CallStaticVoidMethod(cls, id);
        expectNoException(env, method);
        env->DeleteLocalRef(cls);
    }
    // A Java exception left pending would poison the next JNI call: fail and clear it.
    static void expectNoException(JNIEnv* env, const char* method) {
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            env->ExceptionClear();
            ADD_FAILURE() << method << " threw";
        }
    }

    std::unique_ptr<hamcam::test::BridgeLogRecorder> recorder_;
};
