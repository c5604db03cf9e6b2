/*
 * Carries one run of the program from parsed options to exit code. It checks the script, log and
 * asset folder first, then settles the store, seed, language and clock, and only then starts the
 * bridge and the host that launches the game. The game is driven by the bot, by a script or by the
 * player's window loop, and the reports are written after the host has shut down. Exporting or
 * importing a save leaves early, before the store is opened or the game started. Process-wide
 * settings are put back on each way out.
 */
#include "Runner.h"

#include "Autoplay.h"
#include "DataPlaces.h"
#include "DrawnLog.h"
#include "FrameStats.h"
#include "OverlayNotice.h"
#include "SaveFileCommand.h"
#include "Script.h"
#include "ScriptRunner.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SettingsStore.h"
#include "lib/Language.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace desktop {

BridgeHost::~BridgeHost() = default;

RunContext defaultRunContext() {
    RunContext context;
    context.defaultAssetsDir = dataPlaces().dataDir;
    context.demoScript = dataPlaces().demoScript;
    context.windowIcon = dataPlaces().dataDir + "/icons/icon_128.png";
    // The same writable folder that holds the player's store by default.
    context.defaultLogFile = engine::FileUtils::instance().getWritablePath() + "hamcam.log";
    return context;
}

// Escapes the value so that it cannot add a column or a line to the dump. Doubling the backslash
// keeps a real tab, written as \t, distinct from a backslash followed by the letter t, written as
// \\t.
std::string dumpLine(const std::string& key, const char* type, const std::string& value) {
    std::string line = key + "\t" + type + "\t";
    for (char c : value) {
        switch (c) {
        case '\\':
            line += "\\\\";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += c;
        }
    }
    return line;
}

namespace {

// Puts back the process-wide settings a run changes, so that one process can run several times
// (the tests do) and so that nothing of a run outlives it.
class RunScope {
public:
    ~RunScope() {
        engine::SettingsStore::instance().close();
        engine::random::clearSeedOverride();
        engine::clock::useSystemClock();
        // The log target is reset only if this run changed it.
        if (logFileSet) {
            engine::setLogFile("");
        }
        engine::setLogQuiet(wasQuiet);
        engine::setLogVerbose(false);
    }
    bool logFileSet = false;
    // Read when the scope is made, so the scope must exist before the run calls setLogQuiet().
    bool wasQuiet = engine::logQuiet();
};

// Tidies the path by its text alone, so "a/../b" becomes "b" under the current folder and symbolic
// links are not followed. If the current folder cannot be found, the path comes back unchanged.
std::string absolute(const std::string& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

// The demo's folder: the context's, or a new one of its own for this run. False with `error`
// when it cannot be made.
bool makeDemoFolder(const RunContext& context, std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!context.demoScreenshotDir.empty()) {
        folder = absolute(context.demoScreenshotDir);
        fs::create_directories(folder, ec);
        return true;
    }
    // The parent is the context's folder, else the system's temporary folder, else /tmp.
    fs::path parent = context.demoParentDir;
    if (parent.empty()) {
        parent = fs::temp_directory_path(ec);
        if (ec) {
            parent = "/tmp";
        }
    }
    // mkdtemp() overwrites the six X characters in place, so this must be a writable string;
    // afterwards it holds the name of the folder made.
    std::string pattern = (parent / "hamcam-demo-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error =
            "cannot make a folder for the demo in " + parent.string() + ": " + std::strerror(errno);
        return false;
    }
    folder = absolute(pattern);
    return true;
}

// Where the game's log goes: a file, or "" for the terminal.
std::string logTarget(const Options& options, const RunContext& context,
                      const std::string& demoFolder) {
    // An explicit --log wins, even in the demo. Without one, an empty default in the context means
    // the terminal, and a demo keeps its log in its own folder beside its store.
    if (options.logFile) {
        return *options.logFile == "-" ? std::string() : *options.logFile;
    }
    if (context.defaultLogFile.empty()) {
        return {};
    }
    return demoFolder.empty() ? context.defaultLogFile : demoFolder + "/hamcam.log";
}

} // namespace

int runDesktop(const Options& options, engine::Application& app, const RunContext& context) {
    std::ostream& err = *context.err;
    // Declared first so that it is destroyed last: on each return the store closes and the clock
    // and log are restored after the host, the logs and the bridge are gone.
    RunScope scope;

    engine::setLogVerbose(options.verbose);

    const bool saveFileCommand = options.exportSaveFile || options.importSaveFile;

    // The whole script is checked before anything starts, so a typo on the last line does not
    // cost a run.
    Script script;
    bool haveScript = false;
    bool demo = false;
    std::string screenshotDir;
    if (options.scriptFile) {
        std::string error;
        if (!loadScript(*options.scriptFile, script, error)) {
            err << error << "\n";
            return kExitUsage;
        }
        haveScript = true;
    } else if (options.headless && !options.autoplay && !saveFileCommand) {
        // A headless run given no script, bot or save command plays the demo, since without a
        // window there would be nothing to drive the game.
        std::string error;
        if (!loadScript(context.demoScript, script, error)) {
            err << "hamcam: the demo script is missing: " << error << "\n";
            return kExitUsage;
        }
        if (!makeDemoFolder(context, screenshotDir, error)) {
            err << "hamcam: " << error << "\n";
            return kExitFailed;
        }
        haveScript = true;
        demo = true;
    }

    // screenshotDir is filled in only for the demo, so a run with the player's own script gets the
    // context's default log.
    const std::string logFile = logTarget(options, context, screenshotDir);
    if (!logFile.empty()) {
        if (!engine::setLogFile(logFile)) {
            err << "hamcam: --log: cannot write " << logFile << "\n";
            return kExitUsage;
        }
        scope.logFileSet = true;
        // With the log going to a file, the terminal stays quiet unless --verbose asks for both.
        engine::setLogQuiet(!options.verbose);
        err << "hamcam: the game's log is in " << absolute(logFile) << "\n";
    }
    if (demo) {
        err << "hamcam: playing the demo in " << screenshotDir << "\n";
    }

    const std::string assets = options.assetsDir.value_or(context.defaultAssetsDir);
    std::error_code ec;
    // A folder named by the user must exist, while a missing default folder is only logged and the
    // game runs without its pictures and sounds.
    if (!std::filesystem::is_directory(assets, ec)) {
        if (options.assetsDir) {
            err << "hamcam: --assets: " << assets << " is not a folder\n";
            return kExitUsage;
        }
        engine::log("hamcam: asset folder %s not found; pictures and sounds will be missing",
                    assets.c_str());
    }
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setSearchPaths({});
    files.addAssetRoot(assets);

    // The demo plays from a store of its own, never from the player's.
    const std::string store = options.storeFile.value_or(
        demo ? screenshotDir + "/settings.sqlite" : files.getWritablePath() + "settings.sqlite");
    // Both commands work on the store's path and return before SettingsStore opens it. If both are
    // given, only the export runs.
    if (options.exportSaveFile) {
        return exportSave(store, *options.exportSaveFile, gameVersion(), err);
    }
    if (options.importSaveFile) {
        return importSave(store, *options.importSaveFile, err);
    }
    // Not being able to open the store does not stop the run.
    if (!engine::SettingsStore::instance().open(store)) {
        engine::log("hamcam: cannot make the store %s; settings last for this run only",
                    store.c_str());
    }

    if (options.seed) {
        engine::random::setSeedOverride(*options.seed);
    }
    // What the platform prefers; a language the player chose in the game wins over it.
    lib::Language::setPlatformPreference(options.language ? lib::Language::parse(*options.language)
                                                          : lib::Language::fromEnvironment());
    // Headless runs keep their own wall clock that moves with the frames; --clock also sets one
    // for a window, which then moves with real time.
    if (options.startClock) {
        engine::clock::setFakeNow(*options.startClock);
    } else if (options.headless) {
        engine::clock::setFakeNow(engine::clock::now());
    }

    // Null from here on means no Java side, and each later bridge step checks for it.
    BridgeHost* bridge = options.noJava ? nullptr : context.bridge;
    if (bridge != nullptr) {
        std::string error;
        if (!bridge->start(options, error)) {
            err << "hamcam: the Java side did not start: " << error << "\n";
            return kExitFailed;
        }
    }
    // Stops the bridge on each later return. It is made only after start() succeeded, so a failed
    // start is not followed by stop(). Being declared before the host, it acts after the host has
    // been destroyed.
    struct BridgeStop {
        BridgeHost* bridge;
        ~BridgeStop() {
            if (bridge != nullptr) {
                bridge->stop();
            }
        }
    } bridgeStop{bridge};

    // From before the launch, so the boot frames are counted too.
    std::unique_ptr<FrameStats> frameStats;
    if (options.frameStats) {
        frameStats = std::make_unique<FrameStats>();
        frameStats->start();
    }
    std::unique_ptr<DrawnLog> drawnLog;
    if (options.drawnLogFile) {
        drawnLog = std::make_unique<DrawnLog>();
        drawnLog->start();
    }

    const auto mode = options.headless ? engine::Host::Mode::Headless : engine::Host::Mode::Window;
    std::unique_ptr<engine::Host> host =
        engine::Host::create(mode, {640, 960}, "hamcam", options.renderer);
    if (!host) {
        err << (options.headless ? "hamcam: cannot start the headless renderer\n"
                                 : "hamcam: cannot open a window; try --headless\n");
        return kExitFailed;
    }
    if (mode == engine::Host::Mode::Window && !context.windowIcon.empty()) {
        host->renderer().setWindowIcon(context.windowIcon);
    }
    if (bridge != nullptr) {
        bridge->attach(*host);
    }
    if (!host->launch(app)) {
        err << "hamcam: the game did not start\n";
        // The normal shutdown below is not reached from here, so the host is shut down before
        // returning.
        host->shutdown();
        return kExitFailed;
    }
    // The player sees it when this run's progress is not kept, not only the log.
    engine::Director::instance().setNotice(OverlayNotice::create());

    int code = kExitOk;
    // Finished is the starting value so that a window run with neither script nor bot falls
    // through to the window loop below.
    ScriptRunner::Outcome outcome = ScriptRunner::Outcome::Finished;
    if (options.autoplay) {
        // The bot wins when a script is given too, though that script has already been loaded and
        // checked. Setting Quit keeps the window from staying open after the bot is done.
        code = runAutoplay(options, *host, err);
        outcome = ScriptRunner::Outcome::Quit;
    } else if (haveScript) {
        ScriptRunner runner(*host, err, screenshotDir);
        std::string error;
        outcome = runner.run(script, error);
        // A failed script sets the exit code but does not return, so the shutdown and the reports
        // below still happen. Since the outcome is not Finished, the window closes too.
        if (outcome == ScriptRunner::Outcome::Failed) {
            err << error << "\n";
            code = kExitFailed;
        }
        if (demo) {
            err << "hamcam: demo screenshots are in " << screenshotDir << "\n";
        }
    }
    // A window stays open after its script until the player closes it.
    if (mode == engine::Host::Mode::Window && outcome == ScriptRunner::Outcome::Finished) {
        host->runWindowLoop();
    }
    // Shutting down comes before the reports, so they include what the game saves or draws while
    // closing.
    host->shutdown();
    if (engine::SettingsStore::instance().savingFails()) {
        err << "hamcam: the disk refused the last saves; the store file keeps its last saved "
               "state, and these settings of this run are not saved:";
        for (const std::string& key : engine::SettingsStore::instance().uncommittedKeys()) {
            err << " " << key;
        }
        err << "\n";
    }
    if (drawnLog) {
        drawnLog->stop();
        std::string error;
        // Failing to write this file makes the whole run fail, even if the game itself ended well.
        if (!drawnLog->write(*options.drawnLogFile, error)) {
            err << "hamcam: " << error << "\n";
            code = kExitFailed;
        }
    }
    if (frameStats) {
        frameStats->stop();
        frameStats->print(err);
    }

    // The dump goes to the context's out stream and the messages to err, so the two can be
    // separated. It reads the store that the scope closes only on return.
    if (options.dumpStore) {
        std::ostream& out = *context.out;
        for (const engine::SettingsStore::Entry& entry :
             engine::SettingsStore::instance().entries()) {
            out << dumpLine(entry.key, engine::SettingsStore::typeName(entry.type), entry.value)
                << "\n";
        }
        out.flush();
    }
    engine::SettingsStore::instance().flush();
    return code;
}

} // namespace desktop
