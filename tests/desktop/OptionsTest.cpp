/*
 * Checks how a command line is turned into options, and which message each rejected one yields.
 * The tests hand their arguments to desktop::parseOptions through a small helper; its result says
 * whether the line was accepted, and the options and error come back by reference. Accepted lines
 * are checked field by field, while rejected ones sit in a table that pairs arguments with their
 * message and runs one test per row. The tests share no state, so their order does not matter.
 */
#include "Options.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

using desktop::Options;

// The list starts with the first option: no program name stands in front of it.
bool parse(std::vector<std::string> args, Options& options, std::string& error) {
    return desktop::parseOptions(args, options, error);
}

TEST(OptionsTest, ReadsEveryOption) {
    Options o;
    std::string error;
    // Both ways of giving a value are mixed, as in `--store=s.sqlite` and `--assets dir`. The seed
    // -7 begins with a dash and must still be read as a value, not as another option.
    ASSERT_TRUE(
        parse({"--headless", "--script", "a.script", "--store=s.sqlite", "--assets", "dir",
               "--seed", "-7", "--clock", "2024-01-02T03:04:05", "--log", "l.txt", "--dump-store",
               "--bridge-log", "b.log", "--no-java", "--lang", "en", "--renderer=software"},
              o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "a.script");
    EXPECT_EQ(o.storeFile, "s.sqlite");
    EXPECT_EQ(o.assetsDir, "dir");
    EXPECT_EQ(o.seed, -7);
    // The expected time comes from the clock's own parser, so no fixed number has to be written
    // here.
    EXPECT_EQ(o.startClock, engine::clock::parseLocalDateTime("2024-01-02T03:04:05"));
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_TRUE(o.dumpStore);
    EXPECT_EQ(o.bridgeLogFile, "b.log");
    EXPECT_TRUE(o.noJava);
    EXPECT_EQ(o.language, "en");
    EXPECT_EQ(o.renderer, engine::WindowDrawing::Software);
}

// An installed game reads its data beside itself, not from a source tree a player does not have.
TEST(OptionsTest, TheHelpNamesTheDataFolderTheGameReallyReads) {
    const std::string usage = desktop::usageText("hamcam");
    EXPECT_EQ(usage.find("source tree"), std::string::npos) << usage;
    EXPECT_NE(
        usage.find("--assets DIR        asset folder (default: the data folder --version names)"),
        std::string::npos)
        << usage;
}

TEST(OptionsTest, DefaultsAreUnset) {
    Options o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.scriptFile);
    EXPECT_FALSE(o.storeFile);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.startClock);
    EXPECT_FALSE(o.dumpStore);
    EXPECT_FALSE(o.language);
}

// One row of the table: the arguments and the whole error text they must produce.
struct BadOption {
    std::vector<std::string> args;
    const char* expected;
};

// Names the case in test lists by its arguments.
void PrintTo(const BadOption& c, std::ostream* os) {
    // The space goes before each argument but the first, so {"--seed", "12x"} prints as `--seed
    // 12x`.
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        *os << (i > 0 ? " " : "") << c.args[i];
    }
}

class BadOptionTest : public ::testing::TestWithParam<BadOption> {};

TEST_P(BadOptionTest, ErrorNamesTheOption) {
    Options o;
    std::string error;
    EXPECT_FALSE(parse(GetParam().args, o, error));
    // The text is compared whole, so rewording a message means changing its row too.
    EXPECT_EQ(error, GetParam().expected);
}

// The twenty-digit seed is beyond 64 bits and gets the same message as 12x, rather than being
// wrapped or clamped. EN is refused because case counts.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptionTest,
    ::testing::Values(BadOption{{"--fast"}, "unknown option --fast"},
                      BadOption{{"game.script"}, "unexpected argument \"game.script\""},
                      BadOption{{"--script"}, "--script needs a value"},
                      BadOption{{"--store="}, "--store: needs a non-empty value"},
                      BadOption{{"--seed", "12x"}, "--seed: \"12x\" is not a whole number"},
                      BadOption{{"--seed", "99999999999999999999"},
                                "--seed: \"99999999999999999999\" is not a whole number"},
                      BadOption{{"--clock", "2024-01-02 03:04:05"},
                                "--clock: \"2024-01-02 03:04:05\" is not a date and time "
                                "YYYY-MM-DDTHH:MM:SS"},
                      BadOption{{"--lang", "fr"}, "--lang: \"fr\" is neither en nor ja"},
                      BadOption{{"--lang", "EN"}, "--lang: \"EN\" is neither en nor ja"},
                      BadOption{{"--frame-stats", "--drawn-log", "d.txt"},
                                "--frame-stats and --drawn-log go one at a time"},
                      BadOption{{"--renderer", "vulkan"},
                                "--renderer: \"vulkan\" is not auto, opengl or software"},
                      BadOption{{"--headless=yes"}, "--headless takes no value"}));

} // namespace
