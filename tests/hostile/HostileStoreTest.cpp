/*
 * Each case writes one damaged value under one stored key, or under a whole family of keys, then
 * launches the game on that store and walks through its screens. Two tables, keys and values, are
 * multiplied into the list of cases, and a case carries only its two table positions. The order
 * matters: the values go in first, the store is read back as the baseline, the walk runs, and only
 * keys whose text then differs are checked against the game's own write limits. A screen that
 * fails to load, a "not found" log line or a placeholder texture also fails the case.
 */
#include "data/BlackHamsterDataKeeper.h"
#include "data/CanbelHamsterDataKeeper.h"
#include "data/DjungaHamsterDataKeeper.h"
#include "data/GameConstData.h"
#include "data/GoldenHamsterDataKeeper.h"
#include "data/HamsterBridgeData.h"
#include "data/RoboroHamsterDataKeeper.h"
#include "data/WriteLimitData.h"
#include "lib/SaveDataKey.h"
#include "support/GameScreenFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using data::CommonDataKey;
using data::DataKey;

// One stored key the game reads, with the indices it is used with (count 0: a plain key), or all
// 34 foods' keys of one suffix (a food row).
struct KeyRow {
    // Points at the key constant itself, so the table copies no strings. It must be tested for
    // null before it is read, as caseName and keysOf do by choosing the food branch first.
    const std::string* key; // nullptr for a food row
    // The indices run from firstIndex to firstIndex + indexCount - 1: {1, 30} means 1 to 30, {0,
    // 5} means 0 to 4.
    int firstIndex = 0;
    int indexCount = 0;
    const char* foodSuffix = nullptr;
};

// A value no sound store holds: stored with whatever type it has, whatever the key's own type.
struct HostileValue {
    const char* name;
    // Chooses which one of whole, real and text is stored; the other two are ignored.
    engine::SettingsStore::Type type;
    // Held in 64 bits so that a number too large for an int reaches the store uncut.
    std::int64_t whole = 0;
    float real = 0;
    std::string text;
};

// Built once on first use and constant afterwards, which lets a case refer to a row by its
// position.
const std::vector<KeyRow>& keyRows() {
    static const std::vector<KeyRow> rows = [] {
        std::vector<KeyRow> r;
        for (const std::string* key : {&DataKey::DATAKEY_INT_DIFFICULTY_OPEN,
                                       &DataKey::DATAKEY_INT_DIFFICULTY_SELECT,
                                       &DataKey::DATAKEY_INT_LIVECAMERA_KIND,
                                       &DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM,
                                       &DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM,
                                       &DataKey::DATAKEY_INT_LEVEL_STAR,
                                       &DataKey::DATAKEY_INT_EXP_STAR,
                                       &DataKey::DATAKEY_FLOAT_SIZE_STAR,
                                       &DataKey::DATAKEY_INT_BOX_STAR,
                                       &DataKey::DATAKEY_INT_GROW_STAR,
                                       &DataKey::DATAKEY_BOOL_STAR_ANIMATION,
                                       &DataKey::DATAKEY_INT_POINT_HAMSTER,
                                       &DataKey::DATAKEY_INT_POINT_HAMSTER_ADD,
                                       &DataKey::DATAKEY_BOOL_FEVER,
                                       &DataKey::DATAKEY_BOOL_FEVER_EYECATCH_START,
                                       &DataKey::DATAKEY_INT_FEVER_START_TIME,
                                       &DataKey::DATAKEY_INT_GROW_PAGE,
                                       &DataKey::DATAKEY_INT_ALBUM_PAGE,
                                       &DataKey::DATAKEY_INT_CAMERA_OPEN,
                                       &DataKey::DATAKEY_BOOL_LIVECAMERA_POP,
                                       &DataKey::DATAKEY_BOOL_EYECATCH_GROW_LEVELUP,
                                       &DataKey::DATAKEY_BOOL_EYECATCH_STAR_LEVELUP,
                                       &DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN,
                                       &DataKey::DATAKEY_BOOL_EYECATCH_FEVER,
                                       &DataKey::DATAKEY_BOOL_EYECATCH_STAR3_SUCCESS,
                                       &DataKey::DATAKEY_BOOL_TUTORIAL_START,
                                       &DataKey::DATAKEY_BOOL_ENDING_HAMSTER,
                                       &DataKey::DATAKEY_BOOL_ENDING_PANEL,
                                       &DataKey::DATAKEY_BOOL_ENDING_END,
                                       &DataKey::DATAKEY_BOOL_ADMOVIE_PUSH,
                                       &DataKey::DATAKEY_INTERSTITIAL_COUNT,
                                       &CommonDataKey::DATAKEY_INT_VERSION,
                                       &CommonDataKey::DATAKEY_BOOL_SOUND,
                                       &CommonDataKey::DATAKEY_STR_RESUME_BGM_NAME,
                                       &CommonDataKey::DATAKEY_BOOL_REVIEW_END,
                                       &CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER,
                                       &CommonDataKey::DATAKEY_FLOAT_PLAY_TIME,
                                       &CommonDataKey::DATAKEY_INT_TOTAL_PLAY_NUM,
                                       &CommonDataKey::DATAKEY_INT_PAUSE_TIME}) {
            r.push_back({key});
        }
        // Indexed keys: every index in one case, as a damaged store would have them.
        r.push_back({&DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, 0, 5});
        r.push_back({&DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER, 0, 5});
        r.push_back({&DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER, 0, 5});
        // The star keys count from 1, unlike the other indexed keys here, which start at 0.
        r.push_back({&DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, 1, 30});
        r.push_back({&DataKey::DATAKEY_FLOAT_MULTI_CAMERA_SEC, 0, 6});
        r.push_back({&DataKey::DATAKEY_INT_MULTI_CAMERA_HAMSTER, 0, 6});
        // One row per suffix damages that field for all the foods together, which keeps the number
        // of cases and walks down.
        for (const char* suffix : {"appear", "count", "new", "update"}) {
            r.push_back({nullptr, 0, 0, suffix});
        }
        return r;
    }();
    return rows;
}

const std::vector<HostileValue>& hostileValues() {
    using Type = engine::SettingsStore::Type;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The whole number 1 << 40 has all of its low 32 bits clear, so cutting it down to an int
    // would give 0 and not a large number. The two huge floats are the ends of the finite float
    // range, and the long text is 65536 characters.
    static const std::vector<HostileValue> values = {
        {"Negative", Type::Int, -7, 0, ""},
        {"Zero", Type::Int, 0, 0, ""},
        {"IntMin", Type::Int, INT_MIN, 0, ""},
        {"IntMax", Type::Int, INT_MAX, 0, ""},
        {"Beyond32Bits", Type::Int, std::int64_t{1} << 40, 0, ""},
        {"HugeFloat", Type::Float, 0, 3.4028235e38f, ""},
        {"HugeNegativeFloat", Type::Float, 0, -3.4028235e38f, ""},
        {"NaN", Type::Float, 0, std::numeric_limits<float>::quiet_NaN(), ""},
        {"Infinity", Type::Float, 0, kInf, ""},
        {"MinusInfinity", Type::Float, 0, -kInf, ""},
        {"WrongTypeText", Type::String, 0, 0, "abc"},
        {"LongText", Type::String, 0, 0, std::string(1 << 16, 'x')},
        {"InvalidUtf8", Type::String, 0, 0, "\xFF\xFE\xC3(\xED\xA0\x80"},
    };
    return values;
}

// Positions in keyRows() and hostileValues(), valid only for those two tables.
struct HostileCase {
    std::size_t row;
    std::size_t value;
};

// Pairs every row with every value, row by row, so all values for one key stand next to each other
// in the test list.
std::vector<HostileCase> allCases() {
    std::vector<HostileCase> cases;
    for (std::size_t r = 0; r < keyRows().size(); ++r) {
        for (std::size_t v = 0; v < hostileValues().size(); ++v) {
            cases.push_back({r, v});
        }
    }
    return cases;
}

// Declared ahead because PrintTo uses it before its definition.
std::string caseName(const HostileCase& c);

// Names the case in failure lines as in the test list.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << caseName(c);
}

// Joins key and value names, for example "Food_count_NaN" for the food row "count" with the value
// NaN. The test framework accepts only letters, digits and underscores here and needs each name to
// be unique, so a new row or value must keep to that.
std::string caseName(const HostileCase& c) {
    const KeyRow& row = keyRows()[c.row];
    std::string name = row.key != nullptr ? *row.key : std::string("Food_") + row.foodSuffix;
    return name + "_" + hostileValues()[c.value].name;
}

class HostileStoreTest : public hamcam::test::GameScreenFixture,
                         public ::testing::WithParamInterface<HostileCase> {
protected:
    // Every stored key the case writes.
    std::vector<std::string> keysOf(const KeyRow& row) {
        // Three shapes of row: a food row gives one key per food, a row with indexCount 0 gives
        // the bare key, and the rest give one key per index.
        std::vector<std::string> keys;
        if (row.foodSuffix != nullptr) {
            for (const std::string& food : foodKeys()) {
                keys.push_back(food + "_" + row.foodSuffix);
            }
        } else if (row.indexCount == 0) {
            keys.push_back(*row.key);
        } else {
            for (int i = row.firstIndex; i < row.firstIndex + row.indexCount; ++i) {
                keys.push_back(lib::indexedKey(*row.key, i));
            }
        }
        return keys;
    }

    // The save keys of the catalogue's foods, from the keepers themselves.
    static std::vector<std::string> foodKeys() {
        // The references keep the keepers alive while their records are read; the save keys are
        // copied out, so the result outlives them.
        std::vector<engine::RefPtr<data::BaseHamsterDataKeeper>> keepers = {
            data::GoldenHamsterDataKeeper::create(), data::DjungaHamsterDataKeeper::create(),
            data::RoboroHamsterDataKeeper::create(), data::CanbelHamsterDataKeeper::create(),
            data::BlackHamsterDataKeeper::create()};
        std::vector<std::string> keys;
        for (const auto& keeper : keepers) {
            for (int i = 0; i < keeper->getDataCount(); ++i) {
                keys.push_back(keeper->getData(i)->getSaveKey());
            }
        }
        return keys;
    }

    static void put(const std::string& key, const HostileValue& value) {
        // Goes by the type of the value and never by that of the key, which is how text can land
        // under a key the game reads as a number.
        switch (value.type) {
        case engine::SettingsStore::Type::Int:
            store().setInt64(key, value.whole);
            break;
        case engine::SettingsStore::Type::Float:
            store().setFloat(key, value.real);
            break;
        case engine::SettingsStore::Type::Bool:
            store().setBool(key, value.whole != 0);
            break;
        case engine::SettingsStore::Type::String:
            store().setString(key, value.text);
            break;
        }
    }

    // Runs the new screen until it has loaded, touches it in the middle and lets it play for a
    // moment. A screen that never loads on this store is a fault of its own; one that hands over
    // to the next by itself (the star screen with every star open goes to the ending) has loaded.
    void playScreen(data::ChangeSceneData::SCENE_KIND id) {
        // The create state and the one right after it both count as still loading. Any other state
        // ends the wait, including one that belongs to a following screen.
        const int created = data::ChangeSceneData().getCreateState(id);
        const bool loaded =
            stepUntil([created] { return state() != created && state() != created + 1; }, 90);
        // Does not stop the test, so the later screens are still visited after one gets stuck.
        EXPECT_TRUE(loaded) << "scene " << id << " stuck in state " << state();
        tap({320, 480});
        step(8);
    }
    // A screen pushed over the home screen, as its button does, left by a tap or taken back.
    void visitPushed(data::ChangeSceneData::SCENE_KIND id) {
        push(id);
        playScreen(id);
        // The tap in playScreen may already have closed the screen. A return state still set means
        // it is open, and only then is it popped, so the home screen beneath is not popped by
        // mistake.
        if (changer()->getReturnState() != data::CommonConstData::INIT_VALUE_INT) {
            pop();
            step(5);
        }
    }
    // A screen switched to.
    void visit(data::ChangeSceneData::SCENE_KIND id) {
        changer()->changeScene(id, 0);
        playScreen(id);
    }

    // The walk every case shares: the next launch's set-up, then every screen there is.
    void walk() {
        // Runs after the damaged values are in place, so the launch code has to cope with them
        // too. The home screen comes next because the pushed screens need it beneath them.
        launchSetUp();
        visit(SceneId::SCENE_GAME);
        visitPushed(SceneId::SCENE_HARVEST);
        visitPushed(SceneId::SCENE_NEGLECT_HARVEST);
        visitPushed(SceneId::SCENE_OPTION);
        visitPushed(SceneId::SCENE_TUTORIAL);
        // Ends on the home screen again, which now has to load from whatever the earlier screens
        // left in the store.
        for (auto id :
             {SceneId::SCENE_GROW, SceneId::SCENE_STAR, SceneId::SCENE_ALBUM,
              SceneId::SCENE_STARSTORY, SceneId::SCENE_STARSTORY2, SceneId::SCENE_STARSTORY3,
              SceneId::SCENE_ENDING, SceneId::SCENE_STAFFROLL, SceneId::SCENE_GAME}) {
            visit(id);
        }
    }
};

TEST_P(HostileStoreTest, EveryScreenPlaysOnAndWhatTheGameWritesIsInRange) {
    const KeyRow& row = keyRows()[GetParam().row];
    const HostileValue& value = hostileValues()[GetParam().value];
    const std::vector<std::string> keys = keysOf(row);
    for (const std::string& key : keys) {
        put(key, value);
    }
    // What each key holds before the walk, to tell the keys the game wrote.
    std::map<std::string, std::string> before;
    // Read back from the store and not taken from the table, so both sides of the later comparison
    // went through the same conversion to text. A key rewritten with the same text counts as
    // untouched.
    for (const std::string& key : keys) {
        before[key] = store().getString(key);
    }

    walk();

    for (const std::string& line : log().lines()) {
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
    }
    EXPECT_EQ(engine::TextureCache::instance().placeholderCount(), 0u);
    const data::WriteLimitData limits;
    for (const std::string& key : keys) {
        if (store().getString(key) == before[key]) {
            continue; // left as found: the game never wrote it
        }
        const float real = store().getFloat(key);
        // Needed beside the limit checks below: infinity equals itself, so a limiter that let it
        // through would pass the comparison.
        EXPECT_TRUE(std::isfinite(real)) << key << " written as " << real;
        const int whole = store().getInt(key);
        // A value is in range when the limiter hands it back unchanged. The rows do not record a
        // key's type, so each rewritten key is checked both as an int and as a float.
        EXPECT_EQ(limits.writeLimitIntegerData(key, whole), whole)
            << key << " written as " << whole;
        EXPECT_EQ(limits.writeLimitFloatData(key, real), real) << key << " written as " << real;
    }
}

INSTANTIATE_TEST_SUITE_P(StoredKeys, HostileStoreTest, ::testing::ValuesIn(allCases()),
                         [](const auto& test) { return caseName(test.param); });

} // namespace
