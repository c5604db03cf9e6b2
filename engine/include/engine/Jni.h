#pragma once

#include <jni.h>

#include <functional>

// Keeps the process's Java VM for the native bridge. On the desktop nobody sets it, and every
// caller must cope with a null VM or environment.
namespace engine::jni {

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();
// The environment of the calling thread if it is attached to the VM, else nullptr. Never attaches.
JNIEnv* env();

// A VM being started elsewhere, so the first frame need not wait for it. `ready` tells without
// blocking whether the start has ended; `finish` waits for it to end and hands the VM over with
// setJavaVM (or not, when the start failed). Main thread only, like everything below.
void expectJavaVM(std::function<bool()> ready, std::function<void()> finish);
// Whether a VM is expected and not yet handed over.
bool javaVMExpected();
// Runs `call` now, or, while a VM is expected, keeps it to run in order once the start has ended
// (with the VM, or failing as without one): calls that need no answer are only made later.
void callWhenReady(std::function<void()> call);
// Waits for an expected VM and runs the calls kept for it: for a call that needs an answer now.
void waitForJavaVM();
// Once a frame: ends the wait when the start has ended without blocking.
void pollJavaVM();

} // namespace engine::jni
