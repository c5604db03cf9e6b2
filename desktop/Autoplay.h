#pragma once

#include "AutoplayInvariants.h"
#include "PacingReport.h"

#include "engine/Geometry.h"

#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

namespace engine {
class Host;
class Node;
} // namespace engine

namespace desktop {

struct AutoplaySettings {
    // Take the reward movie and the store review when offered; otherwise close both.
    bool acceptOffers = false;
    // Stop once this many stars are open; 0 plays through the staff roll back to the home screen.
    int stopAtOpenStars = 0;
    // Gives up (a failure) after this much game time, so a game that cannot be finished ends.
    double maxGameSeconds = 400.0 * 24 * 3600;
};

// A player that plays the running game through touches and the clock alone. Each frame it looks
// at the running screen by tag (positions, visibility, whether a button takes touches) and
// taps, holds and lets go in design points as a finger would; waits that a player would sit out
// move the fake clock instead of running frames. It never writes to the store; it reads it to
// check the game's rules every frame and to note the milestones of the pacing table.
class Autoplay {
public:
    enum class Outcome { Finished, Failed, Closed };

    Autoplay(engine::Host& host, AutoplaySettings settings, std::ostream& report);

    // Plays until the goal of the settings is reached, a rule is broken (`error` says which, at
    // what frame and screen, with the store) or the window is closed.
    Outcome run(std::string& error);

    const PacingReport& pacing() const { return pacing_; }
    std::uint64_t framesPlayed() const { return frames_; }

private:
    enum class Hold { None, Grow, Star };

    void act(int state);
    void actHome();
    void actHarvest();
    void actGrow();
    void actStar();
    void actPanelScreens(int state);

    // Touch helpers: a tap is a press now and a release on the next frame.
    void tap(engine::Vec2 at);
    bool tapTag(int tag, const engine::Node* parent = nullptr);
    void press(engine::Vec2 at);
    void releaseHold();
    bool pouredOut() const;
    // With HAMCAM_AUTOPLAY_TRACE set, every touch and clock step is written to the report.
    void trace(const char* what, engine::Vec2 at) const;
    void wait(int frames) { cooldown_ = frames; }

    // Moves the clock on so that at least one camera is ready when the harvest closes.
    void skipCameraWait();
    void goAway();

    void observe(int state);
    void reach(const std::string& name);
    bool fail(const std::string& why, int state, std::string& error);

    double gameSeconds() const;
    double playSeconds() const;
    int openStars() const;

    engine::Host& host_;
    AutoplaySettings settings_;
    std::ostream& report_;
    AutoplayInvariants invariants_;
    PacingReport pacing_;

    std::uint64_t frames_ = 0;
    double startClock_ = 0;
    double awaySeconds_ = 0; // game time spent in the background
    int cooldown_ = 0;
    bool releasePending_ = false;
    engine::Vec2 touchAt_;
    Hold hold_ = Hold::None;
    int holdFrames_ = 0;
    int holdLevel_ = 0;
    int settleFrames_ = 0; // after a pour, frames until its points are saved and checked

    int lastState_ = -1;
    int framesInState_ = 0;
    std::array<double, 6> cameraReadyAt_{};
    int catchesAtLastSpend_ = 0;
    int spendVisits_ = 0;
    bool growEntered_ = false;
    int nextOptionAt_ = 150;
    int nextTutorialAt_ = 300;
    std::string pending_; // a rule found broken while acting
    bool offerHandled_ = false;
    int lastBalance_ = 0;
    long long pointsEarned_ = 0;
    int lastPending_ = 0;
    long long pendingLost_ = 0; // caught points replaced before they were paid
    std::array<int, 5> lastLevels_{};
    bool sawStaffRoll_ = false;
    bool finished_ = false;
    bool traceOn_ = false;
    std::map<int, long> framesByState_; // for the trace

    // For the stuck check: what last changed and when, in game seconds.
    std::string lastProgress_;
    double progressAt_ = 0;
};

struct Options;

// Plays the running game with the bot as the options ask, prints the pacing table (and writes its
// CSV with --autoplay-report), and gives the runner's exit code: a broken rule, a stuck game or
// a report that cannot be written is a failure, reported on `err`.
int runAutoplay(const Options& options, engine::Host& host, std::ostream& err);

} // namespace desktop
