#pragma once

#include "Script.h"

#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Host;
}

namespace desktop {

// Plays a parsed script against a host. Touches use id 0, like the mouse. `tap` is a press and
// a release one frame apart, followed by one more frame; `drag` presses, moves a step each frame
// over the given seconds, then releases.
class ScriptRunner {
public:
    enum class Outcome {
        Finished, // every command ran
        Quit,     // a `quit` command ended it
        Closed,   // the window was closed
        Failed,   // a command could not be carried out; see the error
    };

    // Relative screenshot names are taken from `screenshotDir` when it is set, else from the
    // working folder. Each screenshot written is reported on `report` as "screenshot: PATH".
    ScriptRunner(engine::Host& host, std::ostream& report, std::string screenshotDir = {});

    Outcome run(const Script& script, std::string& error);
    // Every screenshot file written, in order.
    const std::vector<std::string>& screenshots() const { return screenshots_; }

private:
    Outcome execute(const Command& command, std::string& why);
    std::string screenshotPath(const std::string& name) const;

    engine::Host& host_;
    std::ostream& report_;
    std::string screenshotDir_;
    std::vector<std::string> screenshots_;
};

} // namespace desktop
