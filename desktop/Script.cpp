/*
 * Turns script text into a list of checked commands, and applies the settings a script asks for.
 * parseScript() cuts the text into lines and hands each to one LineReader, which strips comments,
 * looks the command up in a syntax table, counts its arguments and then checks their values by
 * kind. Whether a touch is down is carried from line to line, so press, move and release are
 * checked against each other before anything runs. The first bad line ends the parse with a file
 * and line number. Set values stay text after the check, and applySetting() converts them when the
 * command is carried out.
 */
#include "Script.h"

#include "NumberText.h"

#include "engine/Clock.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace desktop {

namespace {

using Kind = Command::Kind;
using Type = engine::SettingsStore::Type;

// One row of the command table. The words in usage must match arguments in number and order,
// because missingName() picks the name of a missing argument out of usage by its position.
struct Syntax {
    Kind kind;
    const char* usage;      // the arguments, for messages
    std::size_t arguments;  // tokens after the command name
    bool restIsOneArgument; // the last argument runs to the end of the line
};

// std::less<> lets find() take a string_view directly, without building a std::string for each
// line. A new command needs a row here and a case in fill().
const std::map<std::string, Syntax, std::less<>>& syntaxTable() {
    static const std::map<std::string, Syntax, std::less<>> table = {
        {"wait", {Kind::Wait, "SECONDS", 1, false}},
        {"frames", {Kind::Frames, "N", 1, false}},
        {"tap", {Kind::Tap, "X Y", 2, false}},
        {"press", {Kind::Press, "X Y", 2, false}},
        {"move", {Kind::Move, "X Y", 2, false}},
        {"release", {Kind::Release, "X Y", 2, false}},
        {"drag", {Kind::Drag, "X1 Y1 X2 Y2 SECONDS", 5, false}},
        {"background", {Kind::Background, "", 0, false}},
        {"foreground", {Kind::Foreground, "", 0, false}},
        {"clock", {Kind::Clock, "YYYY-MM-DDTHH:MM:SS", 1, false}},
        {"advance", {Kind::Advance, "SECONDS", 1, false}},
        {"screenshot", {Kind::Screenshot, "FILE", 1, true}},
        {"set", {Kind::Set, "KEY TYPE VALUE", 3, true}},
        {"quit", {Kind::Quit, "", 0, false}},
    };
    return table;
}

// The carriage return counts as blank, so files with Windows line ends read the same as others.
// The newline is not listed because lines are already split at it.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The line without its comment: '#' at the start or after a blank begins one.
std::string_view withoutComment(std::string_view line) {
    // A '#' inside a word is kept: "screenshot a#1.png" names the file a#1.png, while "tap 10 20 #
    // start" loses everything from the '#'.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The text is a view into the line, so a token must not outlive the script text it was cut from.
struct Token {
    std::string_view text;
    std::size_t offset; // in the line, so that "the rest of the line" can be taken from here
};

std::vector<Token> tokens(std::string_view line) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) {
            ++i;
        }
        // Trailing blanks leave start at the end of the line; this check keeps them from becoming
        // an empty token.
        if (i > start) {
            out.push_back({line.substr(start, i - start), start});
        }
    }
    return out;
}

// A piece of a script line as an error message shows it: cut after 40 bytes (a runaway token would
// otherwise fill the terminal) and with control and non-UTF-8-looking bytes escaped, so that a
// binary file given as a script prints something readable. Japanese text stays as it is.
std::string shown(std::string_view s) {
    constexpr std::size_t kMaxShown = 40;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    const std::size_t n = std::min(s.size(), kMaxShown);
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Quote and backslash are escaped too, so the quotes that quoted() puts around the text
        // stay unambiguous. 0xC0, 0xC1 and bytes above 0xF4 never occur in valid UTF-8. A tab, for
        // example, prints as \x09.
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\' || c == 0xC0 || c == 0xC1 || c > 0xF4) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
    // The size given is that of the whole piece: a token of 45 bytes shows its first 40 and then
    // "... (45 bytes)".
    if (s.size() > kMaxShown) {
        out += "... (" + std::to_string(s.size()) + " bytes)";
    }
    return out;
}

std::string quoted(std::string_view s) {
    return "\"" + shown(s) + "\"";
}

bool isTypeName(std::string_view type) {
    return type == "int" || type == "float" || type == "bool" || type == "string";
}

std::string unknownType(std::string_view type) {
    return "set: unknown type " + quoted(type) + " (int, float, bool or string)";
}

// Checks one line; knows whether a touch is down from the lines before.
class LineReader {
public:
    // touchDown is held by reference and must outlive the reader. The same reader has to see all
    // lines of a script in order, or the touch checks lose their meaning.
    LineReader(engine::Size screen, bool& touchDown) : screen_(screen), touchDown_(touchDown) {}

    // Returns true with isCommand false for a blank or comment line, so the caller must look at
    // isCommand before using out. On false only error is meaningful; out may be half filled.
    bool read(std::string_view line, Command& out, bool& isCommand, std::string& error) {
        // The comment goes first, so the blanks before it are trimmed as well. Token offsets below
        // count from this trimmed line.
        line = trimmed(withoutComment(line));
        isCommand = !line.empty();
        if (!isCommand) {
            return true;
        }
        std::vector<Token> parts = tokens(line);
        std::string_view name = parts[0].text;
        auto found = syntaxTable().find(name);
        if (found == syntaxTable().end()) {
            error = "unknown command " + quoted(name);
            return false;
        }
        const Syntax& syntax = found->second;
        name_ = std::string(name);
        usage_ = syntax.arguments == 0 ? name_ : name_ + " " + syntax.usage;

        std::vector<std::string_view> args;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            // At the last argument the untouched rest of the line is taken, inner blanks included.
            // In "set title string My  ham" the arguments are title, string and "My  ham" with
            // both spaces.
            if (syntax.restIsOneArgument && args.size() + 1 == syntax.arguments) {
                args.push_back(line.substr(parts[i].offset));
                break;
            }
            args.push_back(parts[i].text);
        }
        // A forgotten type is the likelier slip here: "set volume 5" reports 5 as an unknown type
        // instead of saying that VALUE is missing.
        if (syntax.kind == Kind::Set && args.size() == 2 && !isTypeName(args[1])) {
            error = unknownType(args[1]);
            return false;
        }
        if (args.size() < syntax.arguments) {
            // The number of arguments found is the index of the first missing one: "drag 10 20"
            // has two, so the message names X2.
            error = name_ + ": missing " + missingName(syntax, args.size()) + " (" + usage_ + ")";
            return false;
        }
        if (args.size() > syntax.arguments) {
            error = name_ + ": unexpected " + quoted(args[syntax.arguments]) + " (" + usage_ + ")";
            return false;
        }

        // fill() chooses its checks by out.kind, so this has to be set first.
        out.kind = syntax.kind;
        return fill(out, args, error);
    }

private:
    // have must be smaller than the number of words in usage; the caller ensures it by calling
    // only when arguments are missing.
    static std::string missingName(const Syntax& syntax, std::size_t have) {
        std::vector<Token> names = tokens(syntax.usage);
        return std::string(names[have].text);
    }

    bool seconds(std::string_view text, double& out, std::string& error) const {
        if (!parseDecimal(text, out)) {
            error = name_ + ": " + quoted(text) + " is not a number of seconds";
            return false;
        }
        if (out < 0) {
            error = name_ + ": seconds must not be negative, got " + shown(text);
            return false;
        }
        return true;
    }

    // The limit applies to commands that play frames, wait and drag. Advance calls seconds()
    // directly and so has no upper limit here.
    bool span(std::string_view text, double& out, std::string& error) const {
        if (!seconds(text, out, error)) {
            return false;
        }
        if (out > kMaxWaitSeconds) {
            error = name_ + ": " + shown(text) +
                    " seconds is longer than a day of frames (use advance to move the clock)";
            return false;
        }
        return true;
    }

    bool coordinate(std::string_view text, const char* axis, float limit, float& out,
                    std::string& error) const {
        double value = 0;
        if (!parseDecimal(text, value)) {
            error = name_ + ": " + axis + " " + quoted(text) + " is not a number";
            return false;
        }
        // Both edges are allowed, 0 as well as limit itself. The comparison is done in double,
        // before the value is narrowed to float.
        if (value < 0 || value > limit) {
            std::ostringstream message;
            message << name_ << ": " << axis << " " << shown(text)
                    << " is outside the screen (0 to " << limit << ")";
            error = message.str();
            return false;
        }
        out = static_cast<float>(value);
        return true;
    }

    bool point(std::string_view x, std::string_view y, engine::Vec2& out,
               std::string& error) const {
        // Y is checked only when X is good, so a line with two bad coordinates reports the X.
        return coordinate(x, "X", screen_.width, out.x, error) &&
               coordinate(y, "Y", screen_.height, out.y, error);
    }

    bool touchMustBe(bool down, std::string& error) const {
        // down is the state the command needs, not the present one: move and release ask for true,
        // tap, press and drag for false.
        if (touchDown_ == down) {
            return true;
        }
        error = down ? name_ + ": no touch is down (press first)"
                     : name_ + ": the touch is already down (release it first)";
        return false;
    }

    // Checks that the text fits its type but keeps the text itself: "set coins int 12" leaves type
    // Int and text "12". The rules here must stay in step with applySetting(), which parses the
    // same text again.
    bool setValue(Command& out, std::string_view type, std::string_view value,
                  std::string& error) const {
        if (type == "int") {
            int v = 0;
            if (!parseWholeNumber(value, v)) {
                error = "set: int value " + quoted(value) + " is not a whole number in int range";
                return false;
            }
            out.type = Type::Int;
        } else if (type == "float") {
            double v = 0;
            // Any number that rounds to a finite float, so FLT_MAX as usually written
            // (3.4028235e+38, a little above it) is taken.
            if (!parseDecimal(value, v) || !std::isfinite(static_cast<float>(v))) {
                error = "set: float value " + quoted(value) + " is not a number";
                return false;
            }
            out.type = Type::Float;
        } else if (type == "bool") {
            if (value != "true" && value != "false") {
                error = "set: bool value " + quoted(value) + " is not true or false";
                return false;
            }
            out.type = Type::Bool;
        } else if (type == "string") {
            // Any text will do, but it cannot be empty, since a line without a value has already
            // been turned down for its argument count.
            out.type = Type::String;
        } else {
            error = unknownType(type);
            return false;
        }
        out.text = std::string(value);
        return true;
    }

    // Relies on read() having matched the argument count, so the indexes into args are in range.
    // Each case stores its results in the fields of out that its kind uses.
    bool fill(Command& out, const std::vector<std::string_view>& args, std::string& error) {
        switch (out.kind) {
        case Kind::Wait:
            return span(args[0], out.seconds, error);
        case Kind::Frames:
            if (!parseWholeNumber(args[0], out.frames) || out.frames < 0) {
                error = "frames: " + quoted(args[0]) + " is not a whole number of frames";
                return false;
            }
            if (out.frames > kMaxFrames) {
                error = "frames: " + shown(args[0]) + " is more than a day of frames";
                return false;
            }
            return true;
        case Kind::Tap:
            // A tap is a whole touch, down and up, so touchDown_ stays false for the lines after
            // it. The same holds for drag.
            return touchMustBe(false, error) && point(args[0], args[1], out.from, error);
        case Kind::Press:
            if (!touchMustBe(false, error) || !point(args[0], args[1], out.from, error)) {
                return false;
            }
            // Changed only once the whole line has passed, so the state describes accepted
            // commands alone.
            touchDown_ = true;
            return true;
        case Kind::Move:
            return touchMustBe(true, error) && point(args[0], args[1], out.from, error);
        case Kind::Release:
            if (!touchMustBe(true, error) || !point(args[0], args[1], out.from, error)) {
                return false;
            }
            touchDown_ = false;
            return true;
        case Kind::Drag:
            return touchMustBe(false, error) && point(args[0], args[1], out.from, error) &&
                   point(args[2], args[3], out.to, error) && span(args[4], out.seconds, error);
        case Kind::Clock: {
            bool ok = false;
            out.time = engine::clock::parseLocalDateTime(args[0], &ok);
            if (!ok) {
                error = "clock: " + quoted(args[0]) + " is not a date and time YYYY-MM-DDTHH:MM:SS";
            }
            return ok;
        }
        case Kind::Advance:
            return seconds(args[0], out.seconds, error);
        case Kind::Screenshot: {
            std::string_view file = args[0];
            auto dot = file.rfind('.');
            // Only the extension is lowered for the comparison, so "Shot.PNG" passes and keeps its
            // spelling. A name without a dot gives an empty extension and is refused.
            std::string ext = dot == std::string_view::npos ? "" : std::string(file.substr(dot));
            for (char& c : ext) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            if (ext != ".png") {
                error = "screenshot: " + quoted(file) + " must end in .png";
                return false;
            }
            out.text = std::string(file);
            return true;
        }
        case Kind::Set: {
            out.key = std::string(args[0]);
            // The value is the rest of the line, so the argument count cannot notice surplus
            // words. For int, float and bool they are caught here: "set lives int 3 4" reports the
            // 4.
            std::vector<Token> valueWords = tokens(args[2]);
            if (args[1] != "string" && valueWords.size() > 1) {
                error = "set: unexpected " + quoted(valueWords[1].text) + " (" + usage_ + ")";
                return false;
            }
            return setValue(out, args[1], args[2], error);
        }
        case Kind::Background:
        case Kind::Foreground:
        case Kind::Quit:
            return true;
        }
        return true;
    }

    engine::Size screen_;
    bool& touchDown_;
    std::string name_;
    std::string usage_;
};

} // namespace

// Converts at 60 frames a second, rounding to the nearest frame: 1.5 s is 90 frames. Any positive
// time lasts at least one frame, so 0.001 s gives 1 instead of 0.
long framesForSeconds(double seconds) {
    if (seconds <= 0) {
        return 0;
    }
    return std::max(1L, std::lround(seconds * 60.0));
}

// Builds the result in a local Script and moves it to out only at the end, so out is unchanged
// when a line is bad.
bool parseScript(std::string_view text, const std::string& file, Script& out, std::string& error,
                 engine::Size screen) {
    Script script;
    script.file = file;
    bool touchDown = false;
    LineReader reader(screen, touchDown);
    int lineNumber = 0;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // The end position itself is still visited, so a last line without a newline is read like the
    // others; after it pos is one past the end and the loop stops.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(pos, end - pos);
        ++lineNumber;
        pos = end + 1;
        // Text that ends in a newline, or is empty, leaves an empty piece at the end, which is not
        // a line. Empty text thus gives a script with no commands and no error.
        if (end == text.size() && line.empty()) {
            break;
        }

        Command command;
        bool isCommand = false;
        std::string why;
        if (!reader.read(line, command, isCommand, why)) {
            error = file + ":" + std::to_string(lineNumber) + ": " + why;
            return false;
        }
        if (isCommand) {
            // Blank and comment lines are counted too, so this is the number an editor shows for
            // the line.
            command.line = lineNumber;
            script.commands.push_back(std::move(command));
        }
    }
    out = std::move(script);
    return true;
}

bool loadScript(const std::string& path, Script& out, std::string& error, engine::Size screen) {
    // Opened as binary so that the bytes reach the parser unchanged on every platform; it handles
    // carriage returns itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the script file";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = path + ": cannot read the script file";
        return false;
    }
    return parseScript(text.str(), path, out, error, screen);
}

// Expects a Set command that parseScript() has accepted. The parse results are not looked at here
// because the same text has already passed the same parsers in setValue().
void applySetting(const Command& c) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    switch (c.type) {
    case engine::SettingsStore::Type::Int: {
        int v = 0;
        parseWholeNumber(c.text, v);
        store.setInt(c.key, v);
        break;
    }
    case engine::SettingsStore::Type::Float: {
        double v = 0;
        parseDecimal(c.text, v);
        store.setFloat(c.key, static_cast<float>(v));
        break;
    }
    case engine::SettingsStore::Type::Bool:
        // Only "true" and "false" get through the check, so anything other than "true" means
        // false.
        store.setBool(c.key, c.text == "true");
        break;
    case engine::SettingsStore::Type::String:
        store.setString(c.key, c.text);
        break;
    }
}

} // namespace desktop
