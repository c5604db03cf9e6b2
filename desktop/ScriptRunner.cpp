/*
 * Carries out parsed commands one at a time, turning each into calls on the host, the engine clock
 * or the settings store. `run` walks the list and `execute` does one command, handing back an
 * outcome that decides whether the walk goes on. Only waits, frame counts, taps and drags run
 * frames; the other commands take effect between frames.
 */
#include "ScriptRunner.h"

#include "engine/Clock.h"
#include "engine/Host.h"

#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

using Kind = Command::Kind;
using Phase = engine::Host::Phase;
constexpr int kTouchId = 0;

} // namespace

ScriptRunner::ScriptRunner(engine::Host& host, std::ostream& report, std::string screenshotDir)
    : host_(host), report_(report), screenshotDir_(std::move(screenshotDir)) {}

// Anything but `Finished` ends the script at once. `error` is written only for `Failed`, so
// callers must check the outcome before reading it.
ScriptRunner::Outcome ScriptRunner::run(const Script& script, std::string& error) {
    for (const Command& command : script.commands) {
        std::string why;
        Outcome outcome = execute(command, why);
        if (outcome == Outcome::Failed) {
            error = script.file + ":" + std::to_string(command.line) + ": " + why;
        }
        if (outcome != Outcome::Finished) {
            return outcome;
        }
    }
    return Outcome::Finished;
}

// Normalising works on the text alone, without touching the disk: folder "shots" and name
// "a/../b.png" give "shots/b.png". An absolute name ignores the folder.
std::string ScriptRunner::screenshotPath(const std::string& name) const {
    std::filesystem::path path(name);
    if (path.is_relative() && !screenshotDir_.empty()) {
        path = std::filesystem::path(screenshotDir_) / path;
    }
    return path.lexically_normal().string();
}

ScriptRunner::Outcome ScriptRunner::execute(const Command& c, std::string& why) {
    auto frames = [this](long n) {
        return host_.runFrames(n) ? Outcome::Finished : Outcome::Closed;
    };
    switch (c.kind) {
    case Kind::Wait:
        return frames(framesForSeconds(c.seconds));
    case Kind::Frames:
        return frames(c.frames);
    case Kind::Tap:
        host_.injectTouch(Phase::Began, kTouchId, c.from);
        // This frame separates the press from the release. If the window closes during it, the
        // release is not sent.
        if (!host_.runFrame()) {
            return Outcome::Closed;
        }
        host_.injectTouch(Phase::Ended, kTouchId, c.from);
        return frames(1);
    // Press, move and release run no frame themselves, so a script holds a touch by putting `wait`
    // or `frames` between them.
    case Kind::Press:
        host_.injectTouch(Phase::Began, kTouchId, c.from);
        return Outcome::Finished;
    case Kind::Move:
        host_.injectTouch(Phase::Moved, kTouchId, c.from);
        return Outcome::Finished;
    case Kind::Release:
        host_.injectTouch(Phase::Ended, kTouchId, c.from);
        return Outcome::Finished;
    case Kind::Drag: {
        host_.injectTouch(Phase::Began, kTouchId, c.from);
        if (!host_.runFrame()) {
            return Outcome::Closed;
        }
        // At least one step, so a drag of zero seconds still reaches `to`.
        const long steps = std::max(1L, framesForSeconds(c.seconds));
        for (long i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            // Each point is worked out from `from`, so rounding does not build up. Half a second
            // gives 30 steps: step 15 is halfway, step 30 has t = 1.
            host_.injectTouch(Phase::Moved, kTouchId, c.from + (c.to - c.from) * t);
            if (!host_.runFrame()) {
                return Outcome::Closed;
            }
        }
        host_.injectTouch(Phase::Ended, kTouchId, c.to);
        return frames(1);
    }
    case Kind::Background:
        host_.enterBackground();
        return Outcome::Finished;
    case Kind::Foreground:
        host_.enterForeground();
        return Outcome::Finished;
    case Kind::Clock:
        engine::clock::setFakeNow(c.time);
        return Outcome::Finished;
    case Kind::Advance:
        if (!engine::clock::isFake()) {
            // The runner always starts a fake clock; this only happens when it was not asked to.
            engine::clock::setFakeNow(engine::clock::now());
        }
        engine::clock::advanceFake(c.seconds);
        return Outcome::Finished;
    case Kind::Screenshot: {
        const std::string path = screenshotPath(c.text);
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) {
            // With `ec` a failure here does not throw; the screenshot call below decides whether
            // the command failed.
            std::filesystem::create_directories(parent, ec);
        }
        if (!host_.screenshot(path)) {
            why = "screenshot: cannot write " + path;
            return Outcome::Failed;
        }
        screenshots_.push_back(path);
        report_ << "screenshot: " << path << "\n";
        return Outcome::Finished;
    }
    case Kind::Set:
        applySetting(c);
        return Outcome::Finished;
    case Kind::Quit:
        return Outcome::Quit;
    }
    return Outcome::Finished;
}

} // namespace desktop
