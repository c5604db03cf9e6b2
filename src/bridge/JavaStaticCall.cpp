/*
 * The constructor resolves the environment, the class and the method in that order and stops at
 * the first failure, so a non-null method_ proves that the other two were found. Text arguments
 * are then made with text() and passed to callVoid() or callBoolean(), which clear and log
 * whatever Java threw. The destructor releases the local references first and detaches the thread
 * last, because env_ and the references are valid only while the thread is attached.
 */
#include "bridge/JavaStaticCall.h"

#include "bridge/BridgeLog.h"
#include "bridge/JavaString.h"
#include "bridge/NativeCodeLauncherJNI.h"

#include "engine/Jni.h"

#include <string>

namespace bridge {

namespace {

// The text of a throwable (its toString()), with every reference made here released again.
std::string describe(JNIEnv* env, jthrowable error) {
    std::string out = "unknown Java exception";
    jclass objectClass = env->FindClass("java/lang/Object");
    if (objectClass != nullptr) {
        jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
        if (toString != nullptr) {
            auto text = static_cast<jstring>(env->CallObjectMethod(error, toString));
            if (!env->ExceptionCheck() && text != nullptr) {
                out = fromJavaString(env, text);
            }
            if (text != nullptr) {
                env->DeleteLocalRef(text);
            }
        }
        env->DeleteLocalRef(objectClass);
    }
    // A failed lookup or a throwing toString() leaves its own exception pending; it is dropped
    // here and the default text is returned. DeleteLocalRef is one of the few JNI calls allowed
    // with an exception pending, so the clearing can wait until this point.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    }
    return out;
}

} // namespace

JavaStaticCall::JavaStaticCall(const char* method, const char* signature) : name_(method) {
    vm_ = engine::jni::javaVM();
    void* found = nullptr;
    jint got = JNI_EDETACHED;
    if (vm_ != nullptr) {
        got = vm_->GetEnv(&found, JNI_VERSION_1_4);
    }
    if (vm_ == nullptr || got != JNI_OK) {
        bridgeLog("Failed to get the environment using GetEnv()");
    }
    // Attaching a thread that is attached already only hands back its environment.
    if (vm_ == nullptr || vm_->AttachCurrentThread(&found, nullptr) < 0) {
        bridgeLog("Failed to get the environment using AttachCurrentThread()");
        return;
    }
    env_ = static_cast<JNIEnv*>(found);
    // Judged by the GetEnv() result from before attaching: a thread that was attached already gave
    // JNI_OK, and the destructor then leaves it attached.
    attachedHere_ = got == JNI_EDETACHED;

    // Something left pending by other native code would make every JNI call below illegal.
    clearException(std::string("left pending before ") + method);

    const std::string& classPath = activityClassPath();
    class_ = env_->FindClass(classPath.c_str());
    if (class_ == nullptr) {
        env_->ExceptionClear(); // NoClassDefFoundError
        bridgeLog("Failed to find class of %s", classPath.c_str());
        return;
    }
    method_ = env_->GetStaticMethodID(class_, method, signature);
    if (method_ == nullptr) {
        env_->ExceptionClear(); // NoSuchMethodError
        bridgeLog("Failed to find static method id of %s", method);
    }
}

JavaStaticCall::~JavaStaticCall() {
    if (env_ != nullptr) {
        for (jobject local : locals_) {
            env_->DeleteLocalRef(local);
        }
        if (class_ != nullptr) {
            env_->DeleteLocalRef(class_);
        }
    }
    // A thread attached only for this call is detached again, so it can end cleanly.
    if (attachedHere_ && vm_ != nullptr) {
        vm_->DetachCurrentThread();
    }
}

jvalue JavaStaticCall::text(const char* utf8) {
    jvalue value{};
    if (!ready()) {
        return value;
    }
    jstring made = newJavaString(env_, utf8);
    if (made == nullptr) {
        bridgeLog("Failed to make a Java string for %s", name_);
        // Makes callVoid() and callBoolean() skip the Java call, which would otherwise receive
        // null in place of the text.
        argumentFailed_ = true;
        return value;
    }
    // Remembered for the destructor, since on a thread that stays in native code local references
    // pile up until they are deleted.
    locals_.push_back(made);
    value.l = made;
    return value;
}

void JavaStaticCall::callVoid(std::initializer_list<jvalue> args) {
    if (!ready() || argumentFailed_) {
        return;
    }
    // JNI reads as many values from the array as the signature names and does not check them, so
    // args must match it in number, order and type.
    env_->CallStaticVoidMethodA(class_, method_, args.size() == 0 ? nullptr : args.begin());
    clearException(std::string("thrown by ") + name_);
}

bool JavaStaticCall::callBoolean(std::initializer_list<jvalue> args) {
    if (!ready() || argumentFailed_) {
        return false;
    }
    const jboolean result =
        env_->CallStaticBooleanMethodA(class_, method_, args.size() == 0 ? nullptr : args.begin());
    // The result of a call that threw means nothing, so the exception is checked before it is
    // used.
    if (clearException(std::string("thrown by ") + name_)) {
        return false;
    }
    return result != JNI_FALSE;
}

bool JavaStaticCall::clearException(const std::string& during) {
    if (!env_->ExceptionCheck()) {
        return false;
    }
    // The throwable is fetched before ExceptionClear(), which forgets it, and the clearing comes
    // before describe(), whose lookups and toString() call must not run with an exception pending.
    jthrowable error = env_->ExceptionOccurred();
    env_->ExceptionClear();
    const std::string what = error != nullptr ? describe(env_, error) : "unknown Java exception";
    if (error != nullptr) {
        env_->DeleteLocalRef(error);
    }
    bridgeLog("Java exception %s: %s", during.c_str(), what.c_str());
    return true;
}

} // namespace bridge
