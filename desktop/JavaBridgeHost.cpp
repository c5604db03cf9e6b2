#include "JavaBridgeHost.h"

#include "OutsideLauncher.h"

#include "engine/Log.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace desktop {

namespace {

// A file address of an absolute path: every byte but letters, digits, "-._~" and "/"
// percent-encoded, so a folder with spaces or Japanese in its name opens too.
std::string fileAddress(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string address = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += hex[c >> 4];
            address += hex[c & 15];
        }
    }
    return address;
}

} // namespace

std::vector<Overlay::Page> JavaBridgeHost::appsListPages(const std::string& pagesDir) {
    namespace fs = std::filesystem;
    std::vector<Overlay::Page> pages;
    std::ifstream in(fs::path(pagesDir) / "apps-list.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        if (fields.size() < 3 || fields[0].empty() || fields[2].empty()) {
            continue;
        }
        std::string address = fields[2];
        if (address.find(':') == std::string::npos && address.find('/') == std::string::npos) {
            std::error_code ec;
            const fs::path file = fs::absolute(fs::path(pagesDir) / address, ec);
            address = fileAddress((ec ? fs::path(pagesDir) / address : file).lexically_normal());
        }
        pages.push_back({fields[0], address, fields[1]});
    }
    return pages;
}

JavaBridgeHost::JavaBridgeHost(std::string classPath, const std::string& pagesDir)
    : classPath_(std::move(classPath)), overlay_(appsListPages(pagesDir)) {}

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
    if (std::string missing; !JavaVm::findRuntime(missing)) {
        // The same: a player without Java still plays, only the activity's cards are missing.
        engine::log("hamcam: %s; running as with --no-java", missing.c_str());
        return true;
    }
    if (!options.headless) {
        // A window is shown first; the player meets the activity only later. A headless run
        // keeps its calls on fixed frames, so it starts the VM before the launch.
        JavaVm::startAfterFirstFrame(classPath_, options.bridgeLogFile.value_or(""));
    } else if (!JavaVm::start(classPath_, options.bridgeLogFile.value_or(""), error)) {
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
