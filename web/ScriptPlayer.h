#pragma once

#include "Script.h"

#include <string>
#include <vector>

namespace engine {
class Host;
}

namespace web {

// Plays a runner script (desktop/Script.h) in the browser, where the page's loop runs the frames
// and nothing may block: step() is called between frames and does what falls due before the next
// one. Frames and touches come as the desktop runner gives them: `tap` is a press, a frame, a
// release and one more frame; `drag` a press, a frame, one move a frame, a release and a frame;
// `wait` lets its seconds' frames pass. Screenshots are design-sized PNG files in `shotFolder`.
class ScriptPlayer {
public:
    enum class State { Playing, Finished, Failed };

    ScriptPlayer(engine::Host& host, desktop::Script script, std::string shotFolder);

    // Carries out the commands due before the next frame. Cheap while frames are let pass.
    void step();
    State state() const { return state_; }
    // "FILE:LINE: what went wrong" once Failed.
    const std::string& error() const { return error_; }
    // Every screenshot file written, in order.
    const std::vector<std::string>& screenshots() const { return screenshots_; }

private:
    // Runs the current command's next stage; true when the command is done.
    bool advance(const desktop::Command& command);
    void fail(const desktop::Command& command, const std::string& why);

    engine::Host& host_;
    desktop::Script script_;
    std::string shotFolder_;
    std::size_t next_ = 0;
    long stage_ = 0;        // progress within a tap or drag
    long framesToPass_ = 0; // frames that run before the script goes on
    State state_ = State::Playing;
    std::string error_;
    std::vector<std::string> screenshots_;
};

} // namespace web
