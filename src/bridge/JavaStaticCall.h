#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace bridge {

// One call of a static method of the activity class, from finding the environment to releasing
// what the call made. Every failure is logged; a call that cannot be made does nothing and a
// boolean call then answers false. Nothing is kept between calls.
class JavaStaticCall {
public:
    JavaStaticCall(const char* method, const char* signature);
    ~JavaStaticCall();
    JavaStaticCall(const JavaStaticCall&) = delete;
    JavaStaticCall& operator=(const JavaStaticCall&) = delete;

    // Whether the environment, the class and the method were all found.
    bool ready() const { return method_ != nullptr; }

    // A Java string argument, released with the call. jvalue{.l = nullptr} when it cannot be
    // made, after which the call is given up.
    jvalue text(const char* utf8);

    void callVoid(std::initializer_list<jvalue> args = {});
    bool callBoolean(std::initializer_list<jvalue> args = {});

private:
    // Clears an exception thrown by the Java side and logs what it was. True if there was one.
    bool clearException(const std::string& during);

    const char* name_;
    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    bool attachedHere_ = false;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
    bool argumentFailed_ = false;
    std::vector<jobject> locals_;
};

} // namespace bridge
