/*
 * Checks how script text becomes a list of commands and how seconds become frames, without playing
 * anything. Two tables carry most of it: one pairs faulty scripts with the exact message expected,
 * the other pairs single lines with the Command they should yield, and each row runs as a test of
 * its own. Small builder functions make the expected commands. The tests after the tables cover
 * what depends on several lines or on unusual input, such as a held touch, a huge token or a
 * missing file.
 */
#include "Script.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using desktop::Command;
using Kind = Command::Kind;

// The expected text leaves out the file name, which the test puts in front.
struct BadCase {
    const char* script;
    const char* expected; // "LINE: message"
};

// GoogleTest finds this by its argument's type, so it has to stay in the same namespace as
// BadCase. A failed row then shows its script instead of raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << '"' << c.script << '"';
}

// Each script is read as file "s.txt"; the message must name the line at fault.
const BadCase kBadCases[] = {
    {"jump 1 2", "1: unknown command \"jump\""},
    {"Wait 1", "1: unknown command \"Wait\""},
    {"# intro\n\nwait", "3: wait: missing SECONDS (wait SECONDS)"},
    {"tap 10", "1: tap: missing Y (tap X Y)"},
    {"drag 1 2 3 4", "1: drag: missing SECONDS (drag X1 Y1 X2 Y2 SECONDS)"},
    {"wait 1 2", "1: wait: unexpected \"2\" (wait SECONDS)"},
    {"quit now", "1: quit: unexpected \"now\" (quit)"},
    {"background 1", "1: background: unexpected \"1\" (background)"},
    {"wait abc", "1: wait: \"abc\" is not a number of seconds"},
    {"wait 1s", "1: wait: \"1s\" is not a number of seconds"},
    {"wait nan", "1: wait: \"nan\" is not a number of seconds"},
    {"wait inf", "1: wait: \"inf\" is not a number of seconds"},
    {"wait -1", "1: wait: seconds must not be negative, got -1"},
    {"wait 90000", "1: wait: 90000 seconds is longer than a day of frames (use advance to move "
                   "the clock)"},
    {"advance -5", "1: advance: seconds must not be negative, got -5"},
    {"frames 1.5", "1: frames: \"1.5\" is not a whole number of frames"},
    {"frames -3", "1: frames: \"-3\" is not a whole number of frames"},
    {"frames +3", "1: frames: \"+3\" is not a whole number of frames"},
    {"tap x 10", "1: tap: X \"x\" is not a number"},
    {"tap 10 0x10", "1: tap: Y \"0x10\" is not a number"},
    {"tap 700 10", "1: tap: X 700 is outside the screen (0 to 640)"},
    {"press 10 -1", "1: press: Y -1 is outside the screen (0 to 960)"},
    {"drag 0 0 10 10 x", "1: drag: \"x\" is not a number of seconds"},
    {"clock 2024-13-01T00:00:00",
     "1: clock: \"2024-13-01T00:00:00\" is not a date and time YYYY-MM-DDTHH:MM:SS"},
    {"clock 2024-02-30T12:00:00",
     "1: clock: \"2024-02-30T12:00:00\" is not a date and time YYYY-MM-DDTHH:MM:SS"},
    {"clock 2024-01-01 12:00:00", "1: clock: unexpected \"12:00:00\" (clock YYYY-MM-DDTHH:MM:SS)"},
    {"screenshot shot.jpg", "1: screenshot: \"shot.jpg\" must end in .png"},
    {"set KEY", "1: set: missing TYPE (set KEY TYPE VALUE)"},
    {"set KEY int", "1: set: missing VALUE (set KEY TYPE VALUE)"},
    {"set KEY long 5", "1: set: unknown type \"long\" (int, float, bool or string)"},
    {"set KEY long", "1: set: unknown type \"long\" (int, float, bool or string)"},
    {"set KEY int 1.5", "1: set: int value \"1.5\" is not a whole number in int range"},
    {"set KEY int 3000000000",
     "1: set: int value \"3000000000\" is not a whole number in int range"},
    {"set KEY int 1 2", "1: set: unexpected \"2\" (set KEY TYPE VALUE)"},
    {"set KEY float x", "1: set: float value \"x\" is not a number"},
    {"set KEY float 1e39", "1: set: float value \"1e39\" is not a number"},
    {"set KEY bool yes", "1: set: bool value \"yes\" is not true or false"},
    {"set KEY float 3.4028236e+38", "1: set: float value \"3.4028236e+38\" is not a number"},
    {"wait \x01\x7f\xff\"\\", "1: wait: \"\\x01\\x7f\\xff\\x22\\x5c\" is not a number of seconds"},
    {"jump\x1b[2J", "1: unknown command \"jump\\x1b[2J\""},
    {"set KEY bool 1", "1: set: bool value \"1\" is not true or false"},
    {"set KEY bool TRUE", "1: set: bool value \"TRUE\" is not true or false"},
    {"move 1 1", "1: move: no touch is down (press first)"},
    {"release 1 1", "1: release: no touch is down (press first)"},
    {"press 1 1\npress 2 2", "2: press: the touch is already down (release it first)"},
    {"press 1 1\ntap 2 2", "2: tap: the touch is already down (release it first)"},
    {"press 1 1\nrelease 1 1\nrelease 1 1", "3: release: no touch is down (press first)"},
    // The first bad line stops the reading, even when later lines are bad too.
    {"wait 1\nframes 2\nbogus\nalso bogus", "3: unknown command \"bogus\""},
};

// Runs once per row of kBadCases. Some rows sit right at a limit: 90000 seconds is more than the
// 86400 of a day, and 3.4028236e+38 is just past the largest float, while 3.4028235e+38 is
// accepted in the good table. "set KEY long" reports the unknown type, not the missing value, so
// the type is checked first.
class BadLineTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadLineTest, NamesTheLineAndTheFault) {
    desktop::Script script;
    std::string error;
    ASSERT_FALSE(desktop::parseScript(GetParam().script, "s.txt", script, error));
    // Compares the whole message, so any change of wording in the parser needs its row changed
    // too. A row starting "3: unknown command" is expected as "s.txt:3: unknown command".
    EXPECT_EQ(error, std::string("s.txt:") + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, BadLineTest, ::testing::ValuesIn(kBadCases));

// Holds a complete Command, so a row also states what the fields its command does not use should
// contain.
struct GoodCase {
    const char* line;
    Command expected; // line number is checked separately
};

// Leaves every field but the kind at its default. As GoodLineTest compares the unused fields too,
// the parser must not leave stray values in them.
Command make(Kind kind) {
    Command c;
    c.kind = kind;
    return c;
}
Command seconds(Kind kind, double s) {
    Command c = make(kind);
    c.seconds = s;
    return c;
}
// A command with one point keeps it in "from"; "to" stays at its default and is filled by drag
// alone.
Command at(Kind kind, float x, float y) {
    Command c = make(kind);
    c.from = {x, y};
    return c;
}
Command frames(long n) {
    Command c = make(Kind::Frames);
    c.frames = n;
    return c;
}
Command text(Kind kind, const char* s) {
    Command c = make(kind);
    c.text = s;
    return c;
}
Command drag(float x1, float y1, float x2, float y2, double s) {
    Command c = seconds(Kind::Drag, s);
    c.from = {x1, y1};
    c.to = {x2, y2};
    return c;
}
// The value is kept as the text that was written, "-42" and not a number, with the type beside it.
Command set(const char* key, engine::SettingsStore::Type type, const char* value) {
    Command c = text(Kind::Set, value);
    c.key = key;
    c.type = type;
    return c;
}
// Uses the engine's own date parser, so the expected time follows the machine's time zone just as
// the script's does.
Command clockAt(const char* when) {
    Command c = make(Kind::Clock);
    c.time = engine::clock::parseLocalDateTime(when);
    return c;
}

using T = engine::SettingsStore::Type;

// Blanks around a line are dropped, but those inside a string value stay: of "  フィーバー  タイム  " only
// the middle pair survives. A '#' inside a word is kept, so "a#b # comment" yields "a#b". Points
// on the screen's edge, such as 640 or 960, are allowed, and .png may be in capitals.
const GoodCase kGoodCases[] = {
    {"wait 1.5", seconds(Kind::Wait, 1.5)},
    {"  wait\t.25  ", seconds(Kind::Wait, 0.25)},
    {"wait 0", seconds(Kind::Wait, 0)},
    {"wait 2 # trailing comment", seconds(Kind::Wait, 2)},
    {"frames 120", frames(120)},
    {"tap 320 480", at(Kind::Tap, 320, 480)},
    {"tap 0 960", at(Kind::Tap, 0, 960)},
    {"tap 640 0.5", at(Kind::Tap, 640, 0.5f)},
    {"drag 100 200 300 400.5 0.5", drag(100, 200, 300, 400.5f, 0.5)},
    {"background", make(Kind::Background)},
    {"foreground\r", make(Kind::Foreground)},
    {"clock 2024-05-06T12:00:00", clockAt("2024-05-06T12:00:00")},
    {"advance 3600", seconds(Kind::Advance, 3600)},
    {"advance 1e6", seconds(Kind::Advance, 1e6)},
    {"screenshot out/home.png", text(Kind::Screenshot, "out/home.png")},
    {"screenshot my shots/a.PNG", text(Kind::Screenshot, "my shots/a.PNG")},
    {"set DATAKEY_INT_POINT_HAMSTER int -42", set("DATAKEY_INT_POINT_HAMSTER", T::Int, "-42")},
    {"set K float 0.5", set("K", T::Float, "0.5")},
    {"set K float 3.4028235e+38", set("K", T::Float, "3.4028235e+38")},
    {"set K float -3.4028235e+38", set("K", T::Float, "-3.4028235e+38")},
    {"set K bool true", set("K", T::Bool, "true")},
    {"set K bool false", set("K", T::Bool, "false")},
    {"set K string hello world", set("K", T::String, "hello world")},
    {"set K string  フィーバー  タイム  ", set("K", T::String, "フィーバー  タイム")},
    {"set K string a#b # comment", set("K", T::String, "a#b")},
    {"quit", make(Kind::Quit)},
};

// Does for GoodCase what the printer above does for BadCase.
void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class GoodLineTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodLineTest, ReadsTheCommand) {
    desktop::Script script;
    std::string error;
    // A comment and a blank line first, so the command sits on line 3.
    std::string source = std::string("# header\n\n") + GetParam().line + "\n";
    // The newline added to the row turns "foreground\r" into a line with a Windows ending, which
    // must read like any other.
    ASSERT_TRUE(desktop::parseScript(source, "s.txt", script, error)) << error;
    // Exactly one command: the comment and the blank line add none, though both count towards the
    // line number.
    ASSERT_EQ(script.commands.size(), 1u);
    const Command& got = script.commands[0];
    const Command& want = GetParam().expected;
    EXPECT_EQ(got.line, 3);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_DOUBLE_EQ(got.seconds, want.seconds);
    EXPECT_EQ(got.frames, want.frames);
    // Points are compared exactly, which works because the table's fractions, 0.5 and 400.5, have
    // an exact float form.
    EXPECT_EQ(got.from, want.from);
    EXPECT_EQ(got.to, want.to);
    EXPECT_EQ(got.time, want.time);
    EXPECT_EQ(got.key, want.key);
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(got.text, want.text);
}

INSTANTIATE_TEST_SUITE_P(Table, GoodLineTest, ::testing::ValuesIn(kGoodCases));

// The message keeps the first 40 bytes of the token and gives its full length, 1 << 20 = 1048576,
// so one bad line cannot flood the terminal.
TEST(ScriptTest, ARunawayTokenIsCutInTheMessage) {
    desktop::Script script;
    std::string error;
    const std::string token(1 << 20, 'x');
    ASSERT_FALSE(desktop::parseScript("wait " + token, "s.txt", script, error));
    EXPECT_EQ(error, "s.txt:1: wait: \"" + std::string(40, 'x') +
                         "... (1048576 bytes)\" is not a number of seconds");
}

TEST(ScriptTest, AByteOrderMarkAtTheStartIsSkipped) {
    desktop::Script script;
    std::string error;
    // Left in place, the three bytes would become part of the first word and make "wait" an
    // unknown command. The escape \xBF ends at the 'w' only because that is no hex digit; a
    // command starting with a to f would need the literal split.
    ASSERT_TRUE(desktop::parseScript("\xEF\xBB\xBFwait 1\nquit\n", "s.txt", script, error))
        << error;
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].kind, Kind::Wait);
}

TEST(ScriptTest, PressMoveReleaseSequenceIsAccepted) {
    desktop::Script script;
    std::string error;
    ASSERT_TRUE(
        desktop::parseScript("press 1 1\nmove 2 2\nrelease 3 3\ntap 4 4\n", "s", script, error))
        << error;
    ASSERT_EQ(script.commands.size(), 4u);
    EXPECT_EQ(script.commands[3].line, 4);
}

// With no text read there is no line to blame, so the message has the path but no number.
TEST(ScriptTest, MissingFileNamesIt) {
    desktop::Script script;
    std::string error;
    EXPECT_FALSE(desktop::loadScript("/nonexistent/x.script", script, error));
    EXPECT_EQ(error, "/nonexistent/x.script: cannot read the script file");
}

// At 60 frames a second, 0.001 s is 0.06 of a frame and would round to none, so a wait above zero
// is raised to one frame. Zero itself stays zero.
TEST(ScriptTest, FramesForSecondsRoundsAndKeepsShortWaits) {
    EXPECT_EQ(desktop::framesForSeconds(0), 0);
    EXPECT_EQ(desktop::framesForSeconds(0.001), 1);
    EXPECT_EQ(desktop::framesForSeconds(1), 60);
    EXPECT_EQ(desktop::framesForSeconds(0.5), 30);
}

} // namespace
