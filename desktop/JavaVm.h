#pragma once

#include <string>

namespace desktop {

class Overlay;

// The embedded Java VM that runs the desktop stand-in for the app's activity, so that the game's
// JNI calls go through a real VM as they do on a phone.
//
// A process can make only one VM, so the first start() makes it and later ones reuse it, class
// path included; each start() resets the stand-in and points it at a new bridge log. The VM is
// handed to the engine while started and taken back by stop(). It is not made in a build with
// AddressSanitizer, whose signal handling clashes with the VM's; start() then says so and the
// bridge calls fail as they do without a VM.
class JavaVm {
public:
    // classPath: the jar (or folder) with the activity class. bridgeLog: where the activity
    // writes every call, "" for nowhere. False, with error saying why, when the VM or the activity
    // class cannot be had.
    static bool start(const std::string& classPath, const std::string& bridgeLog,
                      std::string& error);
    static void stop();
    // Whether a VM is handed to the engine now.
    static bool started();
    // Whether this build can make a VM at all (false under AddressSanitizer).
    static bool available();
    // The jar built with the game (HAMCAM_JAVA_CLASSPATH).
    static std::string defaultClassPath();
    // Where the activity's requests to show a card above the game go (nullptr: nowhere, the
    // requests are dropped). Not owned. Its pages and notifications go to OutsideLauncher.
    static void setOverlay(Overlay* overlay);
};

} // namespace desktop
