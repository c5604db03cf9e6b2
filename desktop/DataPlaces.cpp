/*
 * Chooses between two sets of paths: one derived from the executable's folder, the other from
 * macros fixed at compile time. What decides is whether the derived data folder holds
 * manifest.json as a regular file. The first call of dataPlaces() settles the answer for the rest
 * of the process.
 */
#include "DataPlaces.h"

#include <filesystem>
#include <system_error>

#ifndef HAMCAM_SOURCE_ASSETS
#define HAMCAM_SOURCE_ASSETS "assets"
#endif
#ifndef HAMCAM_DEMO_SCRIPT
#define HAMCAM_DEMO_SCRIPT "desktop/demo.script"
#endif
#ifndef HAMCAM_JAVA_CLASSPATH
#define HAMCAM_JAVA_CLASSPATH ""
#endif
#ifndef HAMCAM_BUILD_PAGES
#define HAMCAM_BUILD_PAGES "pages"
#endif
#ifndef HAMCAM_DATA_FROM_BIN
#define HAMCAM_DATA_FROM_BIN "../share/hamcam"
#endif
#ifndef HAMCAM_VERSION
#define HAMCAM_VERSION "0"
#endif
#ifndef HAMCAM_ACTIVITY_JAR_NAME
#define HAMCAM_ACTIVITY_JAR_NAME "hamcam_activity.jar"
#endif

namespace desktop {

namespace fs = std::filesystem;

std::string executableDir() {
    // With an error_code a failed read of the link gives an empty string instead of an exception,
    // and dataPlacesFor then goes straight to the build's paths.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

DataPlaces dataPlacesFor(const std::string& exeDir) {
    DataPlaces places;
    std::error_code ec;
    if (!exeDir.empty()) {
        // Resolved as text, without touching the disk: /opt/game/bin with ../share/hamcam becomes
        // /opt/game/share/hamcam.
        const fs::path data = (fs::path(exeDir) / HAMCAM_DATA_FROM_BIN).lexically_normal();
        if (fs::is_regular_file(data / "manifest.json", ec)) {
            places.installed = true;
            places.dataDir = data.string();
            places.demoScript = (data / "demo.script").string();
            places.activityJar = (data / HAMCAM_ACTIVITY_JAR_NAME).string();
            places.pagesDir = (data / "pages").string();
            return places;
        }
    }
    places.dataDir = HAMCAM_SOURCE_ASSETS;
    places.demoScript = HAMCAM_DEMO_SCRIPT;
    places.activityJar = HAMCAM_JAVA_CLASSPATH;
    places.pagesDir = HAMCAM_BUILD_PAGES;
    return places;
}

const DataPlaces& dataPlaces() {
    static const DataPlaces places = dataPlacesFor(executableDir());
    return places;
}

const char* gameVersion() {
    return HAMCAM_VERSION;
}

} // namespace desktop
