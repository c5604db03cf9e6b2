#pragma once

#include "engine/Renderer.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What the command line asked for. Unset optionals mean "the default" (see Runner.h).
struct Options {
    bool headless = false;
    std::optional<std::string> scriptFile;
    std::optional<std::string> storeFile;
    std::optional<std::string> assetsDir;
    std::optional<long> seed;
    std::optional<std::time_t> startClock;
    std::string startClockText;         // as written, for messages
    std::optional<std::string> logFile; // "-" sends the log to the terminal only
    // "en" or "ja": the platform's language preference, instead of the locale's.
    std::optional<std::string> language;
    // How a window draws; Auto leaves it to HAMCAM_RENDERER, then to the machine.
    engine::WindowDrawing renderer = engine::WindowDrawing::Auto;
    // The log also goes to the terminal, with its chatty lines (every settings write).
    bool verbose = false;
    bool dumpStore = false;
    bool frameStats = false; // print where the frames' time went, per screen, at exit
    // Every text and picture the screens drew, written at exit (see DrawnLog.h).
    std::optional<std::string> drawnLogFile;
    // For the Java side of the bridge: accepted here, used by whoever runs the Java activity.
    std::optional<std::string> bridgeLogFile;
    bool noJava = false;
    // The player bot instead of a script (see Autoplay.h): the pacing table as CSV, whether it
    // takes the reward movie and the review when offered, and a number of open stars to stop at
    // (0: play through the staff roll).
    bool autoplay = false;
    std::optional<std::string> autoplayReport;
    bool autoplayAcceptOffers = false;
    int autoplayStopAtStars = 0;
    // Instead of playing: write the save to a file, or replace it by one (see SaveFileCommand.h).
    std::optional<std::string> exportSaveFile;
    std::optional<std::string> importSaveFile;
    bool help = false;
    bool version = false;
};

// Reads the arguments after the program name. Options take their value as the next argument or
// after '=' (--seed 7, --seed=7). Returns false with `error` naming the option at fault.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error);
bool parseOptions(int argc, char** argv, Options& options, std::string& error);

// The --help text.
std::string usageText(const std::string& program);

} // namespace desktop
