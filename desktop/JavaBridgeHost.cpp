#include "JavaBridgeHost.h"

#include "OutsideLauncher.h"

#include "engine/Log.h"

#ifndef HAMCAM_SOURCE_DIR_FOR_PAGES
#define HAMCAM_SOURCE_DIR_FOR_PAGES "."
#endif

namespace desktop {

std::vector<Overlay::Page> JavaBridgeHost::projectPages(const std::string& sourceDir) {
    return {
        {"README", sourceDir + "/README.md"},
        {"ソース", sourceDir + "/src"},
        {"スタッフロール", sourceDir + "/src/staffroll"},
    };
}

JavaBridgeHost::JavaBridgeHost(std::string classPath)
    : classPath_(std::move(classPath)), overlay_(projectPages(HAMCAM_SOURCE_DIR_FOR_PAGES)) {}

JavaBridgeHost::~JavaBridgeHost() {
    stop();
}

bool JavaBridgeHost::start(const Options& options, std::string& error) {
    overlay_.clear();
    // Pages and notifications reach the desktop only from a window the player sees.
    OutsideLauncher::setEnabled(!options.headless && OutsideLauncher::haveDisplay());
    if (!JavaVm::available()) {
        // Not fatal: the game runs on, and every bridge call logs that it has no VM.
        engine::log("hamcam: %s; running as with --no-java",
                    "no Java VM in a build with AddressSanitizer");
        return true;
    }
    if (!JavaVm::start(classPath_, options.bridgeLogFile.value_or(""), error)) {
        return false;
    }
    JavaVm::setOverlay(&overlay_);
    return true;
}

void JavaBridgeHost::attach(engine::Host& host) {
    host.setTouchFilter([this](engine::Host::Phase phase, int id, engine::Vec2 point) {
        return overlay_.filterTouch(phase, id, point);
    });
}

void JavaBridgeHost::stop() {
    JavaVm::setOverlay(nullptr);
    OutsideLauncher::setEnabled(false);
    overlay_.clear();
    JavaVm::stop();
}

} // namespace desktop
