/*
 * Keeps the JavaVM pointer in an atomic that threads can share, and asks it for the calling
 * thread's JNIEnv.
 */
#include "engine/Jni.h"

#include <atomic>

namespace engine::jni {

namespace {
std::atomic<JavaVM*> vmHolder{nullptr};
}

void setJavaVM(JavaVM* vm) {
    vmHolder.store(vm);
}

JavaVM* javaVM() {
    return vmHolder.load();
}

JNIEnv* env() {
    JavaVM* vm = vmHolder.load();
    if (vm == nullptr) {
        return nullptr;
    }
    void* out = nullptr;
    // GetEnv does not attach: a thread the VM does not know gets nullptr.
    if (vm->GetEnv(&out, JNI_VERSION_1_6) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(out);
}

} // namespace engine::jni
