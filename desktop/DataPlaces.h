#pragma once

#include <string>

namespace desktop {

// Where the runner reads what ships with the game: pictures and sounds, the demo script, the
// activity's jar and the pages of the more-apps list.
//
// An installed runner finds them relative to its own executable (bin/../share/hamcam), so an
// install works at any prefix and after being moved; a runner started from its build tree uses
// the source tree's assets and the build's jar and pages.
struct DataPlaces {
    bool installed = false;
    std::string dataDir; // the asset root
    std::string demoScript;
    std::string activityJar;
    std::string pagesDir;
};

// The folder of the running executable ("" when the system does not say).
std::string executableDir();

// The places for an executable in `exeDir`: the install's when `exeDir`/../share/hamcam holds a
// manifest.json, else the build tree's.
DataPlaces dataPlacesFor(const std::string& exeDir);

// dataPlacesFor(executableDir()), worked out once.
const DataPlaces& dataPlaces();

// The game's version, as the build names it.
const char* gameVersion();

} // namespace desktop
