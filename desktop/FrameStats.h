#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace desktop {

// Where each frame's time goes, per screen: the frame count and the median, 95th percentile and
// maximum of the update, draw, present and whole-frame ("work") times, and the largest number of
// settings-store writes and disk syncs any one frame of the screen made, and when its first frame
// ended, in seconds since the program started (so the boot up to a screen that takes touches
// reads off the table). A screen is the scene
// on top of the director (a fade between two counts as its own screen). Times are kept in 10 µs
// steps up to 100 ms (maxima exactly), so the memory used stays the same however long the run.
class FrameStats {
public:
    enum Measure { Update, Draw, Present, Work, kMeasures };

    struct Frame {
        double seconds[kMeasures] = {};
        std::uint64_t storeWrites = 0;
        std::uint64_t storeSyncs = 0;
        // When the frame ended, in seconds since the program started.
        double endedAt = 0;
    };

    struct Summary {
        double median = 0;
        double p95 = 0;
        double max = 0;
    };

    FrameStats();
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    // Starts recording every frame the director runs; stop() (or the destructor) ends it.
    void start();
    void stop();

    void record(const std::string& screen, const Frame& frame);

    // Screens in the order they were first seen.
    std::vector<std::string> screens() const;
    std::uint64_t frames(const std::string& screen) const;
    Summary summary(const std::string& screen, Measure measure) const;
    std::uint64_t worstStoreWrites(const std::string& screen) const;
    std::uint64_t worstStoreSyncs(const std::string& screen) const;
    // The end of the screen's first frame, in seconds since the program started (0 if unseen).
    double firstFrameEndedAt(const std::string& screen) const;
    // Seconds from the program's start (its static initialisation) to now.
    static double secondsSinceStart();

    // The table printed at the end of a run, in milliseconds.
    void print(std::ostream& out) const;

    // The name a scene is reported under: its class, "fade to <class>" during a transition.
    static std::string screenName(engine::Scene* scene);

private:
    struct Screen;
    Screen& screen(const std::string& name);
    const Screen* find(const std::string& name) const;

    std::vector<std::unique_ptr<Screen>> screens_;
    bool recording_ = false;
};

} // namespace desktop
