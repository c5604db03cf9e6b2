/*
 * Holds the process's Java VM pointer and a first-in, first-out queue of calls that have to wait
 * for that VM. expectJavaVM opens a wait, and until it ends callWhenReady stores calls instead of
 * running them. pollJavaVM, once the ready test agrees, or waitForJavaVM, at once, ends the wait
 * through endWait, which runs finish first and the stored calls after it.
 */
#include "engine/Jni.h"

#include <atomic>
#include <deque>
#include <utility>

namespace engine::jni {

namespace {
std::atomic<JavaVM*> vmHolder{nullptr};

struct Expected {
    std::function<bool()> ready;
    std::function<void()> finish;
    std::deque<std::function<void()>> kept;
    bool waiting = false;
};

Expected& expected() {
    static Expected e;
    return e;
}

void endWait() {
    Expected& e = expected();
    if (!e.waiting) {
        return;
    }
    e.waiting = false; // first, so the kept calls and finish() itself run straight through
    std::function<void()> finish = std::move(e.finish);
    e.ready = nullptr;
    if (finish) {
        finish();
    }
    // A kept call may keep more only while waiting, which is over: the loop ends.
    while (!e.kept.empty()) {
        std::function<void()> call = std::move(e.kept.front());
        // Taken off the queue before it runs, so a call that re-enters this code doesn't find
        // itself still queued.
        e.kept.pop_front();
        call();
    }
}
} // namespace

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
    // GetEnv answers only for a thread already attached to the VM; other threads get nullptr and
    // are not attached here.
    if (vm->GetEnv(&out, JNI_VERSION_1_6) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(out);
}

void expectJavaVM(std::function<bool()> ready, std::function<void()> finish) {
    endWait(); // one start at a time
    Expected& e = expected();
    e.ready = std::move(ready);
    e.finish = std::move(finish);
    e.waiting = true;
}

bool javaVMExpected() {
    return expected().waiting;
}

void callWhenReady(std::function<void()> call) {
    Expected& e = expected();
    if (e.waiting) {
        e.kept.push_back(std::move(call));
        return;
    }
    call();
}

void waitForJavaVM() {
    endWait();
}

void pollJavaVM() {
    Expected& e = expected();
    // An empty ready test counts as ready, so the first poll ends the wait.
    if (e.waiting && (!e.ready || e.ready())) {
        endWait();
    }
}

} // namespace engine::jni
