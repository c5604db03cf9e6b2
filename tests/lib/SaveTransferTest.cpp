// The save file a player carries between machines: what the game writes reads back whole, and a
// file with anything the game would not have written itself is refused with what and where.
#include "lib/SaveTransfer.h"

#include "support/GameScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lib::SaveTransfer;

// Builds on the rows the screen fixture leaves in the store. The tests turn those rows into text
// with write(), and either read it back or damage it in one place first.
class SaveTransferTest : public hamcam::test::GameScreenFixture {
protected:
    // A save in the middle of the game: the launch set-up, then progress and a few foods.
    static void storeProgress() {
        // The fault cases below search the written text for these exact values, such as "value":
        // 50168 and "value": 0.37. A value changed here has to be changed there too, and 50168 and
        // 0.37 must not occur earlier as another key's value.
        store().setInt("HamsterPoint", 50168);
        store().setInt("HamsterLevel_0", 7);
        store().setInt("HamsterExp_0", 2095);
        store().setInt("StartLevel", 4);
        store().setFloat("StarSize", 0.37f);
        store().setBool("StarOpen_1", true);
        store().setInt("StarGrowNow", 2);
        store().setInt("golden_apple_count", 12);
        store().setBool("golden_apple_appear", true);
        store().setFloat("CameraSec_1", 12.5f);
        store().setInt64("PauseTime", 4102444800LL); // past 2038
        store().setString("ResumeBGMName", "bgm_game");
        store().commit();
    }

    // A sound file with one line replaced: `from` must occur in it.
    static std::string soundFileWith(const std::string& from, const std::string& to) {
        // Written anew from the current rows on each call, so a test has to store its values
        // before it calls this. Only the first occurrence is replaced, so the searched text must
        // be long enough to hit the intended key.
        std::string text = SaveTransfer::write(store().entries(), "1.0.0");
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // A missing text has already failed the test above; this check keeps replace() from
        // throwing out_of_range on npos.
        if (at != std::string::npos) {
            text.replace(at, from.size(), to);
        }
        return text;
    }
};

TEST_F(SaveTransferTest, WhatTheGameStoresReadsBackKeyForKey) {
    storeProgress();
    const std::vector<engine::SettingsStore::Entry> before = store().entries();
    const std::string text = SaveTransfer::write(before, "1.0.0");

    std::vector<SaveTransfer::Value> values;
    std::string error;
    ASSERT_TRUE(SaveTransfer::read(text, "save.json", values, error)) << error;
    // Checked before storing, so that a row dropped or added by read() is noticed by its count.
    ASSERT_EQ(values.size(), before.size());

    // A second store, separate from the game's own instance, so the comparison cannot be met by
    // rows that were there all along.
    engine::SettingsStore copy;
    ASSERT_TRUE(SaveTransfer::store(values, copy));
    EXPECT_EQ(copy.entries(), before);
    // Written again, the copy gives the same text byte for byte.
    EXPECT_EQ(SaveTransfer::write(copy.entries(), "1.0.0"), text);
}

TEST_F(SaveTransferTest, ThePlayersLanguageTravelsWithTheSaveAndNothingElseDoes) {
    storeProgress();
    store().setString("Language", "en");
    store().commit();
    const std::string text = SaveTransfer::write(store().entries(), "1.0.0");
    std::vector<SaveTransfer::Value> values;
    std::string error;
    ASSERT_TRUE(SaveTransfer::read(text, "save.json", values, error)) << error;
    engine::SettingsStore copy;
    ASSERT_TRUE(SaveTransfer::store(values, copy));
    EXPECT_EQ(copy.getString("Language"), "en");

    values.clear();
    // The store still holds "en", so the edit finds it and turns it into a language outside the
    // accepted two. The error must name both the key and the choices.
    EXPECT_FALSE(SaveTransfer::read(soundFileWith("\"value\": \"en\"", "\"value\": \"fr\""),
                                    "save.json", values, error));
    EXPECT_NE(error.find("\"Language\""), std::string::npos) << error;
    EXPECT_NE(error.find("\"ja\" or \"en\""), std::string::npos) << error;
}

TEST_F(SaveTransferTest, EveryFaultIsRefusedWithWhatAndWhere) {
    // Has to come before the table, because each case calls soundFileWith() while the table is
    // being built.
    storeProgress();
    const struct {
        const char* name;
        std::string text;
        const char* said; // a part of the error
    } cases[] = {
        {"cut short", soundFileWith("\n  ]\n}\n", "\n"), "not JSON"},
        {"a stray comma on line 3",
         soundFileWith("\"formatVersion\": 1,", "\"formatVersion\": 1,,"), "line 3"},
        {"another program's file", soundFileWith("\"hamcam-save\"", "\"other-save\""),
         "not a save file"},
        {"a format from the future", soundFileWith("\"formatVersion\": 1", "\"formatVersion\": 2"),
         "\"formatVersion\" 2"},
        {"no game version", soundFileWith("\"gameVersion\": \"1.0.0\"", "\"gameVersion\": 1"),
         "\"gameVersion\""},
        {"something else at the top", soundFileWith("\"keys\": [", "\"cheat\": 1,\n  \"keys\": ["),
         "unknown member \"cheat\""},
        {"a key the game does not keep",
         soundFileWith("{\"key\": \"HamsterLevel_0\"", "{\"key\": \"HamsterLevel_9\""),
         "\"HamsterLevel_9\" is not one the game keeps"},
        {"a food the catalogue does not have",
         soundFileWith("{\"key\": \"golden_apple_count\"", "{\"key\": \"golden_durian_count\""),
         "\"golden_durian_count\""},
        {"a level stored as a text",
         soundFileWith("\"HamsterLevel_0\", \"type\": \"int\", \"value\": 7",
                       "\"HamsterLevel_0\", \"type\": \"string\", \"value\": \"7\""),
         "must be of type int"},
        {"a level above the top",
         soundFileWith("\"HamsterLevel_0\", \"type\": \"int\", \"value\": 7",
                       "\"HamsterLevel_0\", \"type\": \"int\", \"value\": 11"),
         "\"HamsterLevel_0\" must hold 1..10"},
        {"a negative balance", soundFileWith("\"value\": 50168", "\"value\": -1"),
         "\"HamsterPoint\" must hold 0..2147483647"},
        {"a balance beyond the int range",
         soundFileWith("\"value\": 50168", "\"value\": 2147483648"), "\"HamsterPoint\""},
        {"half a point", soundFileWith("\"value\": 50168", "\"value\": 50168.5"), "whole number"},
        {"a star that does not exist",
         soundFileWith("\"StarGrowNow\", \"type\": \"int\", \"value\": 2",
                       "\"StarGrowNow\", \"type\": \"int\", \"value\": 31"),
         "-999 or 1..30"},
        {"a star too large", soundFileWith("\"value\": 0.37", "\"value\": 6"), "\"StarSize\""},
        {"a star size that is no number", soundFileWith("\"value\": 0.37", "\"value\": \"nan\""),
         "\"StarSize\""},
        {"a music name with a line break", soundFileWith("\"bgm_game\"", "\"bgm\\ngame\""),
         "\"ResumeBGMName\""},
        {"a key given twice",
         soundFileWith("    {\"key\": \"HamsterPoint\"",
                       "    {\"key\": \"HamsterPoint\", \"type\": \"int\", \"value\": 1},\n"
                       "    {\"key\": \"HamsterPoint\""),
         "\"HamsterPoint\" stands twice"},
        {"a key with a note beside it",
         soundFileWith("\"value\": 50168}", "\"value\": 50168, \"note\": \"hi\"}"),
         "unknown member \"note\""},
        {"no save version",
         soundFileWith("{\"key\": \"MyVersionInfo\"", "{\"key\": \"TotalPlayNum\""),
         "\"MyVersionInfo\" is missing"},
        {"not an object", "[1, 2, 3]", "not a JSON object"},
    };
    for (const auto& c : cases) {
        // New for each case, so neither values nor an error text can carry over from the case
        // before.
        std::vector<SaveTransfer::Value> values;
        std::string error;
        EXPECT_FALSE(SaveTransfer::read(c.text, "save.json", values, error)) << c.name;
        // Looks for a part of the message only, so the wording around the named key or range may
        // change.
        EXPECT_NE(error.find(c.said), std::string::npos)
            << c.name << ": said \"" << error << "\", expected it to name " << c.said;
        // A refused file must hand over no values, not even those read before the fault, or a
        // caller could store half a save.
        EXPECT_TRUE(values.empty()) << c.name;
    }
}

} // namespace
