#pragma once

#include "engine/Geometry.h"
#include "engine/SettingsStore.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// One line of a runner script, already checked. Which fields count depends on the kind.
struct Command {
    enum class Kind {
        Wait,       // seconds
        Frames,     // frames
        Tap,        // from
        Press,      // from
        Move,       // from
        Release,    // from
        Drag,       // from, to, seconds
        Background, //
        Foreground, //
        Clock,      // time
        Advance,    // seconds
        Screenshot, // text = file
        Set,        // key, type, text = value
        Quit,
    };

    Kind kind = Kind::Quit;
    int line = 0;
    double seconds = 0;
    long frames = 0;
    engine::Vec2 from;
    engine::Vec2 to;
    std::time_t time = 0;
    std::string key;
    engine::SettingsStore::Type type = engine::SettingsStore::Type::Int;
    std::string text;
};

struct Script {
    std::string file; // the name used in messages
    std::vector<Command> commands;
};

// The longest `wait` or `drag`, and the most `frames`: a day of frames. Longer spans of time
// are what `advance` is for.
inline constexpr double kMaxWaitSeconds = 24 * 60 * 60;
inline constexpr long kMaxFrames = static_cast<long>(kMaxWaitSeconds) * 60;

// Reads a whole script before anything runs. Coordinates must lie on the design screen of
// `screen` points. Stops at the first bad line with error "FILE:LINE: what is wrong".
bool parseScript(std::string_view text, const std::string& file, Script& out, std::string& error,
                 engine::Size screen = {640, 960});
// Reads the file, then parses it. A file that cannot be read gives "FILE: cannot read ...".
bool loadScript(const std::string& path, Script& out, std::string& error,
                engine::Size screen = {640, 960});

// Frames a span of seconds takes at 60 frames a second: rounded, and at least one for any
// span above zero.
long framesForSeconds(double seconds);

// Carries out a `set` command: writes its value to the settings store with its type.
void applySetting(const Command& command);

} // namespace desktop
