#include "JavaBridgeHost.h"

#include "engine/Log.h"

namespace desktop {

JavaBridgeHost::JavaBridgeHost(std::string classPath) : classPath_(std::move(classPath)) {}

bool JavaBridgeHost::start(const Options& options, std::string& error) {
    if (!JavaVm::available()) {
        // Not fatal: the game runs on, and every bridge call logs that it has no VM.
        engine::log("hamcam: %s; running as with --no-java",
                    "no Java VM in a build with AddressSanitizer");
        return true;
    }
    return JavaVm::start(classPath_, options.bridgeLogFile.value_or(""), error);
}

void JavaBridgeHost::stop() {
    JavaVm::stop();
}

} // namespace desktop
