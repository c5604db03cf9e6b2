/*
 * Runs the runner binary as a child process and gathers what it leaves behind into a RunnerRun.
 * SetUp makes a scratch folder, and runRunner then builds the argument list, spawns the child with
 * its output sent to files, waits for it to end and parses those files afterwards. A run counter
 * keeps the logs and output of successive calls apart, while calls that name the same store share
 * it, so a later run can go on from an earlier one. TearDown removes the folder.
 */
#include "support/RunnerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace hamcam::test {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty list, so a log that was never written reads the same
// as an empty one.
std::vector<std::string> linesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts `args` with stdout and stderr into the two files and waits for it; its exit code, or
// -1 when it could not start or was ended by a signal.
int spawnAndWait(const std::vector<std::string>& args, const std::vector<std::string>& env,
                 const fs::path& out, const fs::path& err) {
    // These opens take place in the child, so this process keeps its own stdout and stderr.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The pointers borrow the strings of `args`, which outlive the spawn, and the closing null
    // marks the end of the list. `envp` is built the same way from `env`.
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    // The runner gets the default signal handling whatever this process ignores or blocks (a
    // test run started with `cmd &` or nohup ignores SIGINT).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // The signal set and the mask stored above take effect only with these flags. Both are needed:
    // a default action does not help while the signal is still blocked.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    // argv[0] is taken as a path, without a search through PATH. A failure comes back as the
    // return value, not through errno.
    const int started =
        posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        return -1;
    }
    int status = 0;
    // A signal handled in this process can interrupt waitpid, which then gives -1; waiting again
    // keeps `status` from being read before the child has ended.
    while (waitpid(child, &status, 0) == -1) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// This process's environment with `name` set to `value`.
std::vector<std::string> environmentWith(const std::string& name, const std::string& value) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // The "=" belongs to the prefix, so setting HOME does not drop HOME_DIR. The old entry is
        // left out because a name that stands twice has no dependable value.
        if (std::string(*entry).rfind(name + "=", 0) != 0) {
            env.emplace_back(*entry);
        }
    }
    env.push_back(name + "=" + value);
    return env;
}

} // namespace

// runRunner fills both maps together, so a key found in `store` is in `types` too and at() does
// not throw.
std::string RunnerRun::typed(const std::string& key) const {
    const auto value = store.find(key);
    return value == store.end() ? std::string() : types.at(key) + "\t" + value->second;
}

bool RunnerRun::logged(const std::string& text) const {
    for (const std::string& line : gameLog) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> RunnerRun::missingPictures() const {
    // The texture cache's and the sprite-frame cache's messages for a name they could not give.
    static const char* const kMissing[] = {"picture ", "cannot read picture ", "sprite sheet ",
                                           "sprite frame ", "sprite given no sprite frame"};
    std::vector<std::string> found;
    for (const std::string& line : gameLog) {
        // A message counts only at the start of a line: "cannot read picture x" matches the second
        // entry, not the first, and a line that mentions a picture further in is passed over.
        for (const char* start : kMissing) {
            if (line.rfind(start, 0) == 0) {
                found.push_back(line);
                break;
            }
        }
    }
    return found;
}

fs::path RunnerFixture::runnerBinary() {
    return fs::path(HAMCAM_BINARY_DIR) / "desktop" / "hamcam";
}

// GTEST_SKIP returns from here, so a skipped test leaves `scratch_` empty, which tells TearDown
// that there is nothing to remove.
void RunnerFixture::SetUp() {
    if (!fs::exists(runnerBinary())) {
        GTEST_SKIP() << "no runner at " << runnerBinary();
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
        // A slash would split the folder name into nested folders; a test called "Plays/0" becomes
        // "Plays-0".
        c = c == '/' ? '-' : c; // parameterised names
    }
    // The process id keeps test processes that run at the same time out of each other's folders.
    scratch_ =
        fs::temp_directory_path() / ("hamcam-run-" + name + "-" + std::to_string(::getpid()));
    // An earlier process with the same id may have left its folder behind, and an old store in it
    // would be played on.
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
}

void RunnerFixture::TearDown() {
    if (!scratch_.empty()) {
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // fail the test.
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
    }
}

RunnerRun RunnerFixture::runRunner(const std::string& script, const RunnerOptions& options) {
    // The first call gets "1", and so game-1.log, stdout-1.txt and so on.
    const std::string n = std::to_string(++runs_);
    std::vector<std::string> args = {runnerBinary().string(),
                                     "--assets",
                                     options.assets ? options.assets->string()
                                                    : std::string(HAMCAM_SOURCE_DIR) + "/assets",
                                     "--store",
                                     (scratch_ / options.store).string(),
                                     "--log",
                                     (scratch_ / ("game-" + n + ".log")).string(),
                                     "--dump-store"};
    // Inserted after the first element, since argv[0] has to stay the path of the binary.
    if (!options.window) {
        args.insert(args.begin() + 1, "--headless");
    }
    if (!script.empty()) {
        const fs::path file = scratch_ / ("run-" + n + ".script");
        // The temporary stream closes at the end of this statement, so the script is completely
        // written before the child starts.
        std::ofstream(file) << script;
        args.insert(args.end(), {"--script", file.string()});
    }
    if (options.clock) {
        args.insert(args.end(), {"--clock", *options.clock});
    }
    if (options.seed) {
        args.insert(args.end(), {"--seed", std::to_string(*options.seed)});
    }
    if (options.language) {
        args.insert(args.end(), {"--lang", *options.language});
    }
    const fs::path bridge = scratch_ / ("bridge-" + n + ".log");
    if (options.bridgeLog) {
        args.insert(args.end(), {"--bridge-log", bridge.string()});
    } else {
        args.push_back("--no-java");
    }
    args.insert(args.end(), options.extra.begin(), options.extra.end());

    RunnerRun run;
    // Joined with plain spaces and no quoting, so an argument that contains a space cannot be told
    // from two.
    for (const std::string& arg : args) {
        run.command += (run.command.empty() ? "" : " ") + arg;
    }
    const fs::path out = scratch_ / ("stdout-" + n + ".txt");
    const fs::path err = scratch_ / ("stderr-" + n + ".txt");
    fs::create_directories(writableFolder());
    run.exitCode = spawnAndWait(
        args, environmentWith("XDG_DATA_HOME", (scratch_ / "data").string()), out, err);
    // A line "coins<TAB>int<TAB>12" has its tabs at 5 and 9, which gives the key "coins", the type
    // "int" and the value "12". Lines with fewer than two tabs are other output and are skipped;
    // further tabs stay in the value.
    for (const std::string& line : linesOf(out)) {
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 != std::string::npos) {
            const std::string key = line.substr(0, tab1);
            run.types[key] = line.substr(tab1 + 1, tab2 - tab1 - 1);
            run.store[key] = line.substr(tab2 + 1);
        }
    }
    run.bridgeLog = linesOf(bridge);
    run.gameLog = linesOf(scratch_ / ("game-" + n + ".log"));
    run.err = textOf(err);
    return run;
}

std::string RunnerFixture::shotPath(const std::string& name) const {
    // A variable that is set but empty counts as unset. The folder it names is not created here.
    const char* dir = std::getenv("HAMCAM_SCREENSHOT_DIR");
    const fs::path folder = dir != nullptr && *dir != '\0' ? fs::path(dir) : scratch_;
    return (folder / name).string();
}

} // namespace hamcam::test
