/*
 * Plays a script's commands between frames without blocking, as a small state machine. A command
 * either finishes in one go or returns false to be called again at its next stage, and it asks for
 * frames to run by setting a countdown. The stepping loop carries on until that countdown is set
 * or the script has finished or failed.
 */
#include "ScriptPlayer.h"

#include "engine/Clock.h"
#include "engine/Host.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace web {

namespace {

using Kind = desktop::Command::Kind;
using Phase = engine::Host::Phase;
constexpr int kTouchId = 0; // the mouse's id, as on the desktop

} // namespace

// The host is held by reference and has to outlive the player.
ScriptPlayer::ScriptPlayer(engine::Host& host, desktop::Script script, std::string shotFolder)
    : host_(host), script_(std::move(script)), shotFolder_(std::move(shotFolder)) {}

void ScriptPlayer::step() {
    // With a count of 2 the first call lowers it to 1 and returns, and the second reaches 0 and
    // goes on, so exactly two frames run in between.
    if (framesToPass_ > 0 && --framesToPass_ > 0) {
        return;
    }
    // Commands that ask for no frames, such as a press followed by a move, are carried out in the
    // same call.
    while (state_ == State::Playing && framesToPass_ == 0) {
        if (next_ >= script_.commands.size()) {
            state_ = State::Finished;
            return;
        }
        const desktop::Command& command = script_.commands[next_];
        if (advance(command)) {
            ++next_;
            stage_ = 0;
        } else {
            ++stage_;
        }
    }
}

void ScriptPlayer::fail(const desktop::Command& command, const std::string& why) {
    error_ = script_.file + ":" + std::to_string(command.line) + ": " + why;
    state_ = State::Failed;
}

bool ScriptPlayer::advance(const desktop::Command& c) {
    switch (c.kind) {
    case Kind::Wait:
        framesToPass_ = desktop::framesForSeconds(c.seconds);
        return true;
    case Kind::Frames:
        framesToPass_ = c.frames;
        return true;
    case Kind::Tap:
        // Stage 0 presses and stage 1 releases, with a frame after each so that the game sees them
        // in different frames.
        host_.injectTouch(stage_ == 0 ? Phase::Began : Phase::Ended, kTouchId, c.from);
        framesToPass_ = 1;
        return stage_ == 1;
    case Kind::Press:
        host_.injectTouch(Phase::Began, kTouchId, c.from);
        return true;
    case Kind::Move:
        host_.injectTouch(Phase::Moved, kTouchId, c.from);
        return true;
    case Kind::Release:
        host_.injectTouch(Phase::Ended, kTouchId, c.from);
        return true;
    case Kind::Drag: {
        // At least one step, so a drag of no length in time still moves once and the division
        // below is never by zero. With 4 steps, stages 1 to 4 move to 0.25, 0.5, 0.75 and 1 of the
        // way, and stage 5 releases at the end point.
        const long steps = std::max(1L, desktop::framesForSeconds(c.seconds));
        framesToPass_ = 1;
        if (stage_ == 0) {
            host_.injectTouch(Phase::Began, kTouchId, c.from);
            return false;
        }
        if (stage_ <= steps) {
            const float t = static_cast<float>(stage_) / static_cast<float>(steps);
            host_.injectTouch(Phase::Moved, kTouchId, c.from + (c.to - c.from) * t);
            return false;
        }
        host_.injectTouch(Phase::Ended, kTouchId, c.to);
        return true;
    }
    case Kind::Background:
        host_.enterBackground();
        return true;
    case Kind::Foreground:
        host_.enterForeground();
        return true;
    case Kind::Clock:
        engine::clock::setFakeNow(c.time);
        return true;
    case Kind::Advance:
        // A clock still on real time is first fixed at the present moment, so the advance counts
        // from now.
        if (!engine::clock::isFake()) {
            engine::clock::setFakeNow(engine::clock::now());
        }
        engine::clock::advanceFake(c.seconds);
        return true;
    case Kind::Screenshot: {
        std::filesystem::path path(c.text);
        if (path.is_relative()) {
            path = std::filesystem::path(shotFolder_) / path;
        }
        // Resolved before the folders are made: "a/../b.png" needs no folder "a".
        path = path.lexically_normal();
        std::error_code ec;
        if (path.has_parent_path()) {
            std::filesystem::create_directories(path.parent_path(), ec);
        }
        if (!host_.screenshot(path.string())) {
            fail(c, "screenshot: cannot write " + path.string());
            // The command counts as done, but the Failed state ends the loop in step(), so nothing
            // after it runs.
            return true;
        }
        screenshots_.push_back(path.string());
        return true;
    }
    case Kind::Set:
        desktop::applySetting(c);
        return true;
    case Kind::Quit:
        state_ = State::Finished;
        return true;
    }
    return true;
}

} // namespace web
