// Every screen played in English, as the contact sheet's moments play them (logo, tutorial, home,
// harvest, option and the other apps' list, fever, idle harvest, grow, album and its panel, star,
// star box, the three star stories, ending and staff roll): no shown text may hold a Japanese
// character, and every picture that holds text must come from the English folder.
#include "support/RunnerProcess.h"

#include "engine/Json.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using hamcam::test::fileBytes;

namespace fs = std::filesystem;
using hamcam::test::RunnerFixture;
using hamcam::test::RunnerOptions;
using hamcam::test::RunnerRun;

// Both folders come from the source path compiled into the test, so the scripts and pictures used
// are those of the source tree. Paths in the drawn log are compared with this one as plain text.
const fs::path kAssets = fs::path(HAMCAM_SOURCE_DIR) / "assets";
const fs::path kMoments = fs::path(HAMCAM_SOURCE_DIR) / "tools" / "contact-sheet";

// Built on getline, so two delimiters in a row give an empty part between them, while a delimiter
// at the very end adds none: "a\t\tb\t" gives "a", "" and "b". Callers must check the number of
// fields before indexing.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) {
        out.push_back(part);
    }
    return out;
}

// Hiragana, katakana, CJK symbols and punctuation, kanji and the full-width forms.
bool holdsJapanese(const std::string& utf8) {
    // Decodes the UTF-8 by hand, one code point per turn, and stops at the first one in a Japanese
    // range. Each turn moves on by at least one byte, so malformed text cannot hold the loop.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = c;
        std::size_t n = 1;
        // The lead byte tells the length of the sequence, and its remaining low bits start the
        // code point. The tests must run from the highest value down, since 0xF0 also satisfies
        // the two below it.
        if (c >= 0xF0) {
            cp = c & 0x07;
            n = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            n = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            n = 2;
        }
        // Each following byte adds six bits. For ほ (E3 81 BB) the lead leaves 3, then 0xC1, then
        // 0x307B, which is in the first range. The size check keeps a sequence cut off at the end
        // from reading past the text.
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += n;
        if ((cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
            (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

TEST(EnglishScreensCheck, JapaneseIsToldFromEnglish) {
    // The samples reach beyond kana and kanji: half-width katakana and the full-width question
    // mark fall in the last range, the brackets and the middle dot in the first.
    for (const char* japanese : {"ほし", "カメラ", "図鑑", "ｶﾒﾗ", "？", "「ほし」", "・"}) {
        EXPECT_TRUE(holdsJapanese(japanese)) << japanese;
    }
    // Non-ASCII signs that English text may use must pass: × is U+00D7, é is U+00E9 and ▼ is
    // U+25BC, all below 0x3000.
    for (const char* english : {"Level up!", "×", "N < R < SR < SSR", "Scroll down ▼", "café"}) {
        EXPECT_FALSE(holdsJapanese(english)) << english;
    }
}

// The pictures the generator lists as holding text.
std::set<std::string> textPictures() {
    std::set<std::string> out;
    const std::string text = fileBytes(kAssets / "data" / "text_pictures.json");
    // A file that does not parse gives an empty set, which the caller has to refuse, or its
    // picture check would have nothing to compare.
    auto doc = engine::JsonDocument::parse(text, "text_pictures.json");
    if (!doc) {
        return out;
    }
    const engine::JsonValue files = doc->root().find("files");
    for (std::size_t i = 0; i < files.size(); ++i) {
        out.emplace(files.at(i).asString());
    }
    return out;
}

// The switch on the option screen names the other language in its own words: on an English
// screen that is the Japanese table's name of Japanese, the one Japanese text allowed.
std::string japaneseOwnName() {
    const std::string text = fileBytes(kAssets / "data" / "strings_ja.json");
    auto doc = engine::JsonDocument::parse(text, "strings_ja.json");
    return doc ? std::string(doc->root().find("option.language.name").asString()) : "";
}

// One case of the parameterized test: a script's file name in the contact-sheet folder, and the
// pictures that must turn up in its drawn log.
struct Moment {
    const char* script;
    // Pictures only this moment's screens draw: proof that the run reached them.
    std::vector<std::string> reached;
};

// GoogleTest finds this by argument-dependent lookup and prints the script's name for a parameter
// instead of its raw bytes.
void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.script;
}

class EnglishScreensTest : public RunnerFixture, public ::testing::WithParamInterface<Moment> {};

TEST_P(EnglishScreensTest, ShowNoJapaneseAndOnlyEnglishTextPictures) {
    const Moment& moment = GetParam();
    const fs::path file = kMoments / moment.script;
    std::string script;
    RunnerOptions options;
    options.language = "en";
    options.seed = 20240401;
    // The moment's own runner options ("# runner: --clock ..."); its screenshots are not needed.
    for (const std::string& line : split(fileBytes(file), '\n')) {
        // The marker is nine characters long, so substr(9) leaves the options with their leading
        // space. The empty part that space makes is skipped below. The line itself does not go
        // into the script.
        if (line.rfind("# runner:", 0) == 0) {
            for (const std::string& arg : split(line.substr(9), ' ')) {
                if (arg == "--clock") {
                    // An engaged but empty clock means that its value is still to come. The next
                    // non-empty word fills it, and later words go to the extra options.
                    options.clock.emplace();
                } else if (options.clock && options.clock->empty()) {
                    *options.clock = arg;
                } else if (!arg.empty()) {
                    options.extra.push_back(arg);
                }
            }
        } else if (line.rfind("screenshot ", 0) != 0) {
            script += line + "\n";
        }
    }
    const fs::path drawnFile = scratch() / "drawn.txt";
    options.extra.push_back("--drawn-log");
    options.extra.push_back(drawnFile.string());
    const RunnerRun run = runRunner(script, options);
    ASSERT_EQ(run.exitCode, 0) << run.command << "\n" << run.err;

    // Without this check an empty list would let every picture pass, whichever folder it came
    // from.
    const std::set<std::string> text = textPictures();
    ASSERT_FALSE(text.empty()) << "data/text_pictures.json lists no picture";
    const std::string allowed = japaneseOwnName();
    // The closing slash makes the prefix match the folder itself and not another whose name merely
    // begins with "en".
    const std::string english = (kAssets / "en").string() + "/";
    std::set<std::string> drawn;
    for (const std::string& line : split(fileBytes(drawnFile), '\n')) {
        const std::vector<std::string> fields = split(line, '\t');
        if (fields.size() >= 2 && fields[0] == "label") {
            // A label fails only if it holds Japanese and is not exactly the allowed name; a
            // longer text containing that name still fails.
            EXPECT_FALSE(holdsJapanese(fields[1]) && fields[1] != allowed)
                << moment.script << ": a label shows \"" << fields[1] << "\"";
        } else if (fields.size() >= 2 && fields[0] == "picture") {
            drawn.insert(fields[1]);
            // A picture logged without a path gets an empty one, which fails the prefix check if
            // the picture holds text.
            const std::string path = fields.size() > 2 ? fields[2] : "";
            if (text.count(fields[1]) != 0) {
                EXPECT_EQ(path.rfind(english, 0), 0u)
                    << moment.script << ": " << fields[1] << " holds text and came from " << path;
            }
        }
    }
    // A run that stopped short of its screens would show no Japanese either, so the expected
    // pictures must have been drawn.
    for (const std::string& picture : moment.reached) {
        EXPECT_EQ(drawn.count(picture), 1u) << moment.script << " never drew " << picture;
    }
    EXPECT_FALSE(run.logged("has no copy in language folder")) << run.err;
    EXPECT_TRUE(run.missingPictures().empty());
}

using LanguageSwitchRunTest = RunnerFixture;

// A player who switches to English on the option screen sees the English pictures on the next
// screen made, although the Japanese ones of the same names were loaded and cached before.
TEST_F(LanguageSwitchRunTest, TheNextScreenShowsTheEnglishPicturesOfTheSameNames) {
    RunnerOptions options;
    options.clock = "2024-04-01T10:00:00";
    options.seed = 20240401;
    const fs::path drawnFile = scratch() / "drawn.txt";
    options.extra = {"--drawn-log", drawnFile.string()};
    const RunnerRun run = runRunner("wait 3\n"
                                    "# the help's close, then the option button\n"
                                    "tap 36 915\nwait 1.5\n"
                                    "tap 580 930\nwait 1.5\n"
                                    "# the language switch, then the option screen's close\n"
                                    "tap 320 190\nwait 0.5\n"
                                    "tap 45 890\nwait 1.5\n"
                                    "# home again, as it was; then the grow screen, made anew\n"
                                    "tap 236 170\nwait 1.5\n",
                                    options);
    ASSERT_EQ(run.exitCode, 0) << run.command << "\n" << run.err;
    EXPECT_EQ(run.typed("Language"), "string\ten");
    const std::string drawn = fileBytes(drawnFile);
    // Both needles are whole log lines with the same picture name, so only the folder tells them
    // apart.
    const std::string japanese =
        "picture\tbutton_common.png\t" + (kAssets / "sheets" / "button_common.png").string() + "\n";
    const std::string english = "picture\tbutton_common.png\t" +
                                (kAssets / "en" / "sheets" / "button_common.png").string() + "\n";
    const auto before = drawn.find(japanese);
    const auto after = drawn.find(english);
    // Both finds must succeed before the comparison: npos is the largest value, so a missing
    // English line would otherwise count as coming later.
    ASSERT_NE(before, std::string::npos) << drawn;
    ASSERT_NE(after, std::string::npos) << "the grow screen after the switch kept Japanese\n"
                                        << drawn;
    EXPECT_LT(before, after);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMoment, EnglishScreensTest,
    ::testing::Values(Moment{"01-launch.script",
                             {"logo@2x.png", "page_tutorial_1.jpg", "back_game.jpg",
                              "back_harvest.jpg", "back_option.jpg", "norapiapps.png"}},
                      Moment{"02-fever.script", {"eyecatch_fever_back.png", "back_fevertime.png"}},
                      Moment{"03-idle.script", {"back_neglect.jpg", "panel_neglect_close.png"}},
                      Moment{"04-grow.script",
                             {"back_grow.jpg", "timebar_level_back.png", "back_album.jpg",
                              "back_album_panel.png"}},
                      Moment{"05-star.script",
                             {"back_star.png", "star_profile.png", "eyecatch_levelup.png"}},
                      Moment{"06-stories.script",
                             {"back_starstory.jpg", "back_starstory2.jpg", "back_starstory3.jpg",
                              "panel_star3_success.png", "eyecatch_camera.png", "back_review.png"}},
                      Moment{"07-ending.script", {"label_ending_1.png", "label_staffroll_1.png"}}),
    [](const ::testing::TestParamInfo<Moment>& param) {
        // GoogleTest allows only letters, digits and underscores in these names, so the number,
        // hyphen and extension are cut. In "01-launch.script" the dot is at 9, and six characters
        // from index 3 give "launch". The names must also differ from one another.
        std::string name = param.param.script;
        name = name.substr(3, name.find('.') - 3);
        return name;
    });

} // namespace
