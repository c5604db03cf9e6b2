// A headless run of the real runner stopped from its terminal (Ctrl-C, or a kill from a script
// or CI) ends at the next frame, cleanly, with what its frames wrote saved. Headless runs read no
// window events, so the quit that SDL makes of the signal must be looked for on its own.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

class InterruptRunTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        runner_ = fs::path(HAMCAM_BINARY_DIR) / "desktop" / "hamcam";
        if (!fs::exists(runner_)) {
            GTEST_SKIP() << "no runner at " << runner_;
        }
        dir_ = fs::temp_directory_path() / ("hamcam-interrupt-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(GetParam()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Starts the game headless on a store of the test's own with `script`; its process id.
    pid_t start(const std::string& script) {
        std::ofstream(dir_ / "run.script") << script;
        const std::string runner = runner_.string();
        const std::string scriptFile = (dir_ / "run.script").string();
        const std::string store = (dir_ / "store.db").string();
        const std::string log = (dir_ / "game.log").string();
        const std::string out = (dir_ / "out.txt").string();
        const pid_t child = fork();
        if (child == 0) {
            // A parent started with `cmd &` or nohup ignores SIGINT (or blocks it), and the game
            // would inherit that: the signals under test reach it as a terminal's would.
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            sigset_t signals;
            sigemptyset(&signals);
            sigaddset(&signals, SIGINT);
            sigaddset(&signals, SIGTERM);
            sigprocmask(SIG_UNBLOCK, &signals, nullptr);
            std::freopen(out.c_str(), "w", stdout);
            std::freopen(out.c_str(), "a", stderr);
            execl(runner.c_str(), runner.c_str(), "--headless", "--no-java", "--store",
                  store.c_str(), "--log", log.c_str(), "--script", scriptFile.c_str(),
                  "--dump-store", static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    }

    // Waits up to `seconds` for the process to end; its wait status, or -1 if it is still running.
    static int waitFor(pid_t child, double seconds) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (waitpid(child, &status, WNOHANG) == child) {
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

    std::string output() const {
        std::ifstream in(dir_ / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path runner_;
    fs::path dir_;
};

TEST_P(InterruptRunTest, AHeadlessRunStopsAtTheSignalAndKeepsWhatItsFramesWrote) {
    // A day of frames: minutes of work, far longer than the test waits.
    const pid_t child = start("set MARK_SEEN int 7\nframes 2\nwait 86400\n");
    ASSERT_GT(child, 0);
    // The mark is on disk once its frame has ended; the run is deep in its wait by then.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (output().find("game's log") == std::string::npos &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(waitFor(child, 0), -1) << "the run ended before the signal:\n" << output();

    kill(child, GetParam());
    int status = waitFor(child, 10);
    if (status == -1) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "still running 10 s after signal " << GetParam() << ":\n" << output();
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ":\n" << output();
    EXPECT_NE(output().find("MARK_SEEN\tint\t7"), std::string::npos) << output();
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptRunTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& signal) {
                             return std::string(signal.param == SIGINT ? "Interrupt" : "Terminate");
                         });

} // namespace
