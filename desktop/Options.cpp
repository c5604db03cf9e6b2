/*
 * Turns command-line arguments into an Options record and holds the help text that describes them.
 * Each argument is split into a name and an optional inline value, then looked up in two tables:
 * one of flags, which maps a name to a bool field, and one of value options, which maps a name to
 * a reader that checks the text and stores it. Readers report a refusal through a short reason,
 * and the parser puts the option's name in front of it. Parsing stops at the first error. Rules
 * about pairs of options are checked once the whole list has been read.
 */
#include "Options.h"

#include "NumberText.h"

#include "engine/Clock.h"
#include "engine/Renderer.h"

#include <functional>
#include <map>

namespace desktop {

namespace {

using ValueReader = std::function<bool(const std::string& value, Options&, std::string& why)>;

// A reader writes to options only after its value has passed, so a refused value leaves the field
// as it was. A negative seed is accepted; a number too large for long is refused with the same
// message as text that is not a number.
bool readSeed(const std::string& value, Options& options, std::string& why) {
    long seed = 0;
    if (!parseWholeNumber(value, seed)) {
        why = "\"" + value + "\" is not a whole number";
        return false;
    }
    options.seed = seed;
    return true;
}

// Failure is reported through ok, not through the returned time. Both forms are kept on success:
// the parsed time and the text exactly as typed.
bool readClock(const std::string& value, Options& options, std::string& why) {
    bool ok = false;
    std::time_t t = engine::clock::parseLocalDateTime(value, &ok);
    if (!ok) {
        why = "\"" + value + "\" is not a date and time YYYY-MM-DDTHH:MM:SS";
        return false;
    }
    options.startClock = t;
    options.startClockText = value;
    return true;
}

// The match is exact, so "Accept" is refused. Past this check the value is one of the two words,
// which is why a single comparison is enough to set the bool.
bool readOffers(const std::string& value, Options& options, std::string& why) {
    if (value != "accept" && value != "decline") {
        why = "\"" + value + "\" is neither accept nor decline";
        return false;
    }
    options.autoplayAcceptOffers = value == "accept";
    return true;
}

bool readLanguage(const std::string& value, Options& options, std::string& why) {
    if (value != "en" && value != "ja") {
        why = "\"" + value + "\" is neither en nor ja";
        return false;
    }
    options.language = value;
    return true;
}

bool readRenderer(const std::string& value, Options& options, std::string& why) {
    engine::WindowDrawing drawing = engine::WindowDrawing::Auto;
    if (!engine::parseWindowDrawing(value, drawing)) {
        why = "\"" + value + "\" is not auto, opengl or software";
        return false;
    }
    options.renderer = drawing;
    return true;
}

// The range is checked while the number is still a long, so the cast to int below cannot lose
// anything. 0 and 30 are both accepted, -1 and 31 are not. The limit is repeated in the message
// and has to change together with it.
bool readStopStars(const std::string& value, Options& options, std::string& why) {
    long stars = 0;
    if (!parseWholeNumber(value, stars) || stars < 0 || stars > 30) {
        why = "\"" + value + "\" is not a number of stars from 0 to 30";
        return false;
    }
    options.autoplayStopAtStars = static_cast<int>(stars);
    return true;
}

// Builds a reader for a plain text option from a pointer to the field it fills, so the options
// that need no check beyond "not empty" share one body. "--store=" arrives here as an empty string
// and is refused.
ValueReader into(std::optional<std::string> Options::*field) {
    return [field](const std::string& value, Options& options, std::string& why) {
        if (value.empty()) {
            why = "needs a non-empty value";
            return false;
        }
        options.*field = value;
        return true;
    };
}

// Built on the first call and shared afterwards. Returning a reference to the one static map
// matters: the parser compares the result of find() from one call with end() from another, which
// is only valid within the same map.
const std::map<std::string, ValueReader>& valueOptions() {
    static const std::map<std::string, ValueReader> table = {
        {"--script", into(&Options::scriptFile)},
        {"--store", into(&Options::storeFile)},
        {"--assets", into(&Options::assetsDir)},
        {"--log", into(&Options::logFile)},
        {"--bridge-log", into(&Options::bridgeLogFile)},
        {"--drawn-log", into(&Options::drawnLogFile)},
        {"--seed", readSeed},
        {"--clock", readClock},
        {"--lang", readLanguage},
        {"--renderer", readRenderer},
        {"--autoplay-report", into(&Options::autoplayReport)},
        {"--autoplay-offers", readOffers},
        {"--autoplay-stars", readStopStars},
        {"--export-save", into(&Options::exportSaveFile)},
        {"--import-save", into(&Options::importSaveFile)},
    };
    return table;
}

// Two spellings may point at the same field, as -v and --verbose do.
const std::map<std::string, bool Options::*>& flagOptions() {
    static const std::map<std::string, bool Options::*> table = {
        {"--headless", &Options::headless},
        {"--dump-store", &Options::dumpStore},
        {"--frame-stats", &Options::frameStats},
        {"--no-java", &Options::noJava},
        {"--autoplay", &Options::autoplay},
        {"--verbose", &Options::verbose},
        {"-v", &Options::verbose},
        {"--help", &Options::help},
        {"-h", &Options::help},
        {"--version", &Options::version},
    };
    return table;
}

} // namespace

bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    // Options are stored as they are read, so those ahead of a bad argument are already set when
    // this returns false. When a value option is repeated, the last one wins.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only names starting with "--" are split, and at the first '=': "--store=a=b" gives the
        // name "--store" and the value "a=b". "-v=1" stays whole and ends up as an unknown option.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }

        if (auto flag = flagOptions().find(name); flag != flagOptions().end()) {
            if (inlineValue) {
                error = name + " takes no value";
                return false;
            }
            // A flag can only be switched on here; no argument sets one back to false.
            options.*(flag->second) = true;
            continue;
        }
        auto reader = valueOptions().find(name);
        if (reader == valueOptions().end()) {
            error = arg.rfind("-", 0) == 0 ? "unknown option " + name
                                           : "unexpected argument \"" + arg + "\"";
            return false;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is taken as it stands, even with a leading '-', which is what lets
            // "--seed -5" and "--log -" work. Advancing i keeps the loop from reading the value
            // again as an option.
            value = args[++i];
        } else {
            error = name + " needs a value";
            return false;
        }
        std::string why;
        if (!reader->second(value, options, why)) {
            error = name + ": " + why;
            return false;
        }
    }
    // Checked after the loop so that the order of the two options makes no difference.
    if (options.exportSaveFile && options.importSaveFile) {
        error = "--export-save and --import-save go one at a time";
        return false;
    }
    if (options.frameStats && options.drawnLogFile) {
        // Both watch the frames through the director's one frame observer.
        error = "--frame-stats and --drawn-log go one at a time";
        return false;
    }
    return true;
}

// Starts at 1 because argv[0] is the program's name.
bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return parseOptions(args, options, error);
}

// The text is written by hand and not derived from the tables above, so an option added, renamed
// or given other limits there needs its line changed here too.
std::string usageText(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "Runs the game in a window, or without a display with --headless.\n"
           "\n"
           "  --headless          no window; fixed 1/60 s frames as fast as possible\n"
           "  --script FILE       run the commands of FILE (one a line, # comments)\n"
           "  --store FILE        settings store file (default: writable folder/settings.sqlite;\n"
           "                      the headless demo keeps a fresh one in its own folder)\n"
           "  --assets DIR        asset folder (default: the data folder --version names)\n"
           "  --seed N            seed the random generator with N instead of the time\n"
           "  --clock DATETIME    start the local wall clock at YYYY-MM-DDTHH:MM:SS\n"
           "  --lang en|ja        the language the game speaks unless the player chose one\n"
           "                      (default: the locale's, LC_ALL, LC_MESSAGES, LANG)\n"
           "  --renderer auto|opengl|software   how the window draws: OpenGL, or SDL's\n"
           "                      software drawing (auto: software where GL would be software\n"
           "                      too; default HAMCAM_RENDERER, else auto)\n"
           "  --log FILE          write the game's log to FILE (default: writable "
           "folder/hamcam.log,\n"
           "                      the demo's own folder for the demo); --log - for the terminal\n"
           "  --verbose, -v       also show the game's log on the terminal, with every\n"
           "                      settings write\n"
           "  --dump-store        after the run print every key as KEY<TAB>TYPE<TAB>VALUE\n"
           "  --frame-stats       at exit print per screen the frames and the median, 95th\n"
           "                      percentile and maximum of update, draw and present times\n"
           "  --drawn-log FILE    at exit write every text and picture the screens drew, and\n"
           "                      where each picture was read from (not with --frame-stats)\n"
           "  --bridge-log FILE   log of the calls the Java side receives\n"
           "  --no-java           run without the Java side of the bridge\n"
           "  --autoplay          a bot plays from the store's state to the staff roll, checks\n"
           "                      the game's rules every frame and prints a pacing table\n"
           "  --autoplay-report FILE   the pacing table as CSV\n"
           "  --autoplay-offers accept|decline   the reward movie and the review (default "
           "decline)\n"
           "  --autoplay-stars N  stop once N stars are open\n"
           "  --export-save FILE  write the save (--store, or the player's) to FILE as JSON\n"
           "                      and stop, without playing\n"
           "  --import-save FILE  check the save file FILE whole and, when it is sound, make it\n"
           "                      the save (the earlier one is kept as STORE.before-import)\n"
           "  --version           the game's version and the folder it reads its data from\n"
           "  --help              this text\n"
           "\n"
           "Script commands (coordinates are design points, origin bottom left):\n"
           "  wait SECONDS | frames N | tap X Y | press X Y | move X Y | release X Y\n"
           "  drag X1 Y1 X2 Y2 SECONDS | background | foreground\n"
           "  clock YYYY-MM-DDTHH:MM:SS | advance SECONDS | screenshot FILE\n"
           "  set KEY int|float|bool|string VALUE | quit\n"
           "Headless without --script plays the demo from a fresh store in a new folder of the\n"
           "temporary directory, and prints where its screenshots and log went.\n";
}

} // namespace desktop
