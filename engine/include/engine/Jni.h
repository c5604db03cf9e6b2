#pragma once

#include <jni.h>

// Keeps the process's Java VM for the native bridge. On the desktop nobody sets it, and every
// caller must cope with a null VM or environment.
namespace engine::jni {

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();
// The environment of the calling thread if it is attached to the VM, else nullptr. Never attaches.
JNIEnv* env();

} // namespace engine::jni
