// Calls into a Java VM that is still starting: kept in order, made once it is handed over; a
// question waits for it.
#include "engine/Jni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace jni = engine::jni;

class JniWaitTest : public ::testing::Test {
protected:
    void TearDown() override {
        jni::waitForJavaVM();
        jni::setJavaVM(nullptr);
    }

    // A start that ends when `done` is set; finish() records that it ran.
    void expect() {
        jni::expectJavaVM([this] { return done; }, [this] { calls.push_back("handed over"); });
    }
    std::function<void()> call(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }

    bool done = false;
    std::vector<std::string> calls;
};

TEST_F(JniWaitTest, CallsWhileTheVmStartsAreMadeInOrderOnceItIsHandedOver) {
    struct Case {
        const char* what;
        bool startEnds;     // the start ends before the next poll
        bool askedQuestion; // a call needing an answer comes before the poll
        std::vector<std::string> afterPoll;
    };
    const Case cases[] = {
        {"start still running", false, false, {}},
        {"start ended", true, false, {"handed over", "stopLocalAlert", "sendView", "later"}},
        {"a question waits for the start",
         false,
         true,
         {"handed over", "stopLocalAlert", "sendView", "later"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        done = false;
        calls.clear();
        expect();
        EXPECT_TRUE(jni::javaVMExpected());
        jni::callWhenReady(call("stopLocalAlert"));
        jni::callWhenReady(call("sendView"));
        EXPECT_TRUE(calls.empty()) << "kept, not made";
        if (c.askedQuestion) {
            jni::waitForJavaVM();
        }
        done = c.startEnds;
        jni::pollJavaVM();
        jni::callWhenReady(call("later"));
        if (c.afterPoll.empty()) {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(jni::javaVMExpected());
            jni::waitForJavaVM();
            EXPECT_EQ(calls, (std::vector<std::string>{"handed over", "stopLocalAlert", "sendView",
                                                       "later"}));
        } else {
            EXPECT_EQ(calls, c.afterPoll);
        }
        EXPECT_FALSE(jni::javaVMExpected());
    }
}

TEST_F(JniWaitTest, WithNoVmExpectedACallIsMadeAtOnce) {
    jni::callWhenReady(call("sendView"));
    EXPECT_EQ(calls, std::vector<std::string>{"sendView"});
    jni::pollJavaVM();
    jni::waitForJavaVM();
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace
