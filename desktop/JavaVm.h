#pragma once

#include <string>

namespace desktop {

class Overlay;

// The embedded Java VM that runs the desktop stand-in for the app's activity, so that the game's
// JNI calls go through a real VM as they do on a phone.
//
// A process can make only one VM, so the first start() makes it and later ones reuse it, class
// path included; each start() resets the stand-in and points it at a new bridge log. The VM is
// handed to the engine while started and taken back by stop(). In a build with AddressSanitizer
// the VM is made only when ASAN_OPTIONS leaves the VM its own signal handling and skips leak
// checking (kAsanOptions): the VM faults on purpose and never frees what it allocates. Otherwise
// start() says so and the bridge calls fail as they do without a VM.
class JavaVm {
public:
    // What ASAN_OPTIONS must hold for a VM beside AddressSanitizer.
    static constexpr const char* kAsanOptions =
        "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";

    // classPath: the jar (or folder) with the activity class. bridgeLog: where the activity
    // writes every call, "" for nowhere. False, with error saying why, when the VM or the activity
    // class cannot be had.
    static bool start(const std::string& classPath, const std::string& bridgeLog,
                      std::string& error);
    // The same on a thread of its own, begun by the engine's first poll after the first frame
    // (engine::jni::pollJavaVM): the window shows the game without waiting for the VM, and the
    // bridge keeps the calls made meanwhile for it. A failure is logged; the bridge calls then
    // fail as they do without a VM. Needs available() and a runtime.
    static void startAfterFirstFrame(const std::string& classPath, const std::string& bridgeLog);
    static void stop();
    // Whether a VM is handed to the engine now.
    static bool started();
    // Whether this process can make a VM (under AddressSanitizer: only with kAsanOptions).
    static bool available();
    // Whether a Java runtime's VM library can be loaded; false with error saying why.
    static bool findRuntime(std::string& error);
    // Why available() is false, for a test's skip line; "" when it is true.
    static std::string unavailableReason();
    // The jar built with the game (HAMCAM_JAVA_CLASSPATH).
    static std::string defaultClassPath();
    // Where the activity's requests to show a card above the game go (nullptr: nowhere, the
    // requests are dropped). Not owned. Its pages and notifications go to OutsideLauncher.
    static void setOverlay(Overlay* overlay);
};

} // namespace desktop
