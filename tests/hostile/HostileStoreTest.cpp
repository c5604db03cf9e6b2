#include "album/AlbumAllNumLabel.h"
#include "album/AlbumBoard.h"
#include "album/AlbumPanelTweetButton.h"
#include "album/AlbumViewPanel.h"
#include "base/BaseManager.h"
#include "base/BaseTextSprite.h"
#include "data/AlbumTag.h"
#include "data/BlackHamsterDataKeeper.h"
#include "data/CanbelHamsterDataKeeper.h"
#include "data/DjungaHamsterDataKeeper.h"
#include "data/GameConstData.h"
#include "data/GoldenHamsterDataKeeper.h"
#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "data/RoboroHamsterDataKeeper.h"
#include "data/StarStoryTag.h"
#include "data/WriteLimitData.h"
#include "engine/AnimationCache.h"
#include "engine/SpriteFrameCache.h"
#include "grow/GrowLevelBar.h"
#include "lib/SaveDataKey.h"
#include "lib/tool/text/TextSprite.h"
#include "star/StarExpTable.h"
#include "starstory/Star3CameraEyecatch.h"
#include "starstory/Star3FireSuccessEyecatch.h"
#include "support/GameScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using data::CommonDataKey;
using data::DataKey;
using data::GameConstData;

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
        // A number too big for an int, as an edited save may hold it: it reads as INT_MAX.
        {"HugeNumberText", Type::String, 0, 0, "99999999999"},
        {"LongText", Type::String, 0, 0, std::string(1 << 16, 'x')},
        {"InvalidUtf8", Type::String, 0, 0, "\xFF\xFE\xC3(\xED\xA0\x80"},
    };
    return values;
}

std::string rowName(const KeyRow& row) {
    return row.key != nullptr ? *row.key : std::string("Food_") + row.foodSuffix;
}

// The range a stored number must be in once the game has written it; nullopt for a key that
// only has to hold a finite number.
std::optional<std::pair<double, double>> rangeOf(const std::string& key) {
    using Range = std::pair<double, double>;
    const auto startsWith = [&key](const std::string& prefix) { return key.rfind(prefix, 0) == 0; };
    if (startsWith(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_")) {
        return Range(1, GameConstData::MAX_HAMSTER_LEVEL);
    }
    for (int kind = 0; kind < GameConstData::HAMSTER_MAX_KIND; ++kind) {
        if (key == lib::indexedKey(DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER, kind)) {
            return Range(
                0, grow::GrowLevelBar::getHamsterExp(GameConstData::MAX_HAMSTER_LEVEL - 2, kind));
        }
    }
    if (key == DataKey::DATAKEY_INT_EXP_STAR) {
        int top = 0;
        for (int open = 0; open <= GameConstData::MAX_STAR_NUM; ++open) {
            top = std::max(top,
                           star::StarExpTable::getStarExp(star::StarExpTable::SPAN_NUM - 1, open));
        }
        return Range(0, top);
    }
    const std::map<std::string, Range> exact = {
        {DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, {1, GameConstData::HAMSTER_MAX_KIND}},
        {DataKey::DATAKEY_INT_LEVEL_STAR, {1, GameConstData::MAX_STAR_LEVEL}},
        {DataKey::DATAKEY_FLOAT_SIZE_STAR, {0, GameConstData::MAX_STAR_SCALE}},
        {DataKey::DATAKEY_INT_BOX_STAR, {0, 5}},
        {DataKey::DATAKEY_INT_GROW_STAR, {1, GameConstData::MAX_STAR_NUM}},
        {DataKey::DATAKEY_INT_POINT_HAMSTER, {0, INT_MAX}},
        {DataKey::DATAKEY_INT_CAMERA_OPEN, {2, GameConstData::MAX_CAMERA_NUM}},
        {DataKey::DATAKEY_INT_GROW_PAGE, {0, GameConstData::HAMSTER_MAX_KIND - 1}},
    };
    if (auto found = exact.find(key); found != exact.end()) {
        return found->second;
    }
    const std::string count = "_count";
    if (key.size() > count.size() &&
        key.compare(key.size() - count.size(), count.size(), count) == 0) {
        return Range(0, INT_MAX);
    }
    return std::nullopt;
}

// What the pour screens work from: a negative total or balance counts as 0.
std::int64_t floored(int value) {
    return std::max(0, value);
}

class HostileStoreTest : public hamcam::test::GameScreenFixture,
                         public ::testing::WithParamInterface<std::size_t> {
protected:
    // The star grown in every case: five with four open makes its stories open the fourth
    // camera and a third hamster kind, and ask for a review.
    static constexpr int kGrowStar = 5;
    static constexpr int kOpenStars = 4;
    static constexpr int kBalance = 1000000;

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
    static const std::vector<std::string>& foodKeys() {
        static const std::vector<std::string> keys = [] {
            std::vector<engine::RefPtr<data::BaseHamsterDataKeeper>> keepers = {
                data::GoldenHamsterDataKeeper::create(), data::DjungaHamsterDataKeeper::create(),
                data::RoboroHamsterDataKeeper::create(), data::CanbelHamsterDataKeeper::create(),
                data::BlackHamsterDataKeeper::create()};
            std::vector<std::string> found;
            for (const auto& keeper : keepers) {
                for (int i = 0; i < keeper->getDataCount(); ++i) {
                    found.push_back(keeper->getData(i)->getSaveKey());
                }
            }
            return found;
        }();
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

    // A game under way that gives every screen something to act on: points to pour, a star at
    // level 9 whose bar ends in the stories, and every food caught.
    static void seedProgress() {
        store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, kBalance);
        for (int s = 1; s <= kOpenStars; ++s) {
            store().setBool(lib::indexedKey(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, s), true);
        }
        store().setInt(DataKey::DATAKEY_INT_CAMERA_OPEN, 3);
        store().setInt(DataKey::DATAKEY_INT_GROW_STAR, kGrowStar);
        store().setInt(DataKey::DATAKEY_INT_LEVEL_STAR, 9);
        store().setInt(DataKey::DATAKEY_INT_EXP_STAR,
                       star::StarExpTable::getStarExp(7, kOpenStars));
        store().setFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR, 0.9f);
        using Accessor = data::HamsterDataAccessor;
        for (const std::string& food : foodKeys()) {
            store().setBool(Accessor::changeHamsterDataKey(food, Accessor::CHANGE_KIND_APPEAR),
                            true);
            store().setInt(Accessor::changeHamsterDataKey(food, Accessor::CHANGE_KIND_COUNT), 5);
            store().setInt(Accessor::changeHamsterDataKey(food, Accessor::CHANGE_KIND_UPDATE), 1);
        }
    }

    // Runs the new screen until it has loaded, touches it in the middle and lets it play for a
    // moment. A screen that never loads on this store is a fault of its own; one that hands over
    // to the next by itself (the star screen with every star open goes to the ending) has loaded.
    void playScreen(data::ChangeSceneData::SCENE_KIND id) {
        const int created = data::ChangeSceneData().getCreateState(id);
        const bool loaded =
            stepUntil([created] { return state() != created && state() != created + 1; }, 90);
        EXPECT_TRUE(loaded) << "scene " << id << " stuck in state " << state();
        tap({320, 480});
        step(8);
        expectNoNegativeShown("scene " + std::to_string(id));
    }
    // A screen pushed over the home screen, as its button does, left by a tap or taken back.
    void visitPushed(data::ChangeSceneData::SCENE_KIND id) {
        push(id);
        playScreen(id);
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

    // No number label on the screen shows a number below 0.
    static void expectNoNegativeShown(const std::string& where) {
        std::function<void(engine::Node*)> look = [&](engine::Node* node) {
            if (auto* label = dynamic_cast<BaseTextSprite*>(node)) {
                if (label->getTextSprite() != nullptr &&
                    label->getTextSprite()->getTextCount() > 0) {
                    EXPECT_GE(label->getNumData(), 0) << where << ": label " << label->getTag();
                }
            }
            for (engine::Node* child : node->getChildren()) {
                look(child);
            }
        };
        if (engine::Node* layer = runningLayer()) {
            look(layer);
        }
    }

    // Holds the level-up button (both screens put it in the same place) through one level-up
    // and its banner, lets go, and checks that the points that left the balance are the
    // experience that arrived.
    void pourThroughLevelUp(const std::string& where, const std::string& levelKey,
                            const std::string& expKey, int pouringState,
                            const std::vector<std::string>& levelUpWrites) {
        constexpr engine::Vec2 kLevelUp{550, 330};
        // A tap bonus or a balance change still on its way is stored first.
        step(40);
        const int balanceBefore = store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER);
        const int expBefore = store().getInt(expKey);
        const int levelBefore = store().getInt(levelKey);
        press(kLevelUp);
        stepUntil([&] { return store().getInt(levelKey) != levelBefore; }, 240);
        stepUntil([pouringState] { return state() == pouringState; }, 180);
        step(10);
        release(kLevelUp);
        step(40);
        const std::int64_t spent =
            floored(balanceBefore) - floored(store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER));
        const std::int64_t gained = floored(store().getInt(expKey)) - floored(expBefore);
        EXPECT_EQ(spent, gained) << where << ": " << expKey << " " << expBefore << " -> "
                                 << store().getInt(expKey);
        // A level-up wrote these, even where it wrote back what it found (a NaN size).
        if (store().getInt(levelKey) != levelBefore) {
            for (const std::string& key : levelUpWrites) {
                expectInRange(key, where + " level-up");
            }
        }
        expectNoNegativeShown(where);
    }

    // The stored number of `key` is a finite one in the key's range.
    static void expectInRange(const std::string& key, const std::string& where) {
        const float real = store().getFloat(key);
        EXPECT_TRUE(std::isfinite(real)) << where << ": " << key << " holds " << real;
        if (const auto range = rangeOf(key)) {
            const double stored =
                store().getString(key).find('.') != std::string::npos || !std::isfinite(real)
                    ? static_cast<double>(real)
                    : static_cast<double>(store().getInt(key));
            const bool none = key == DataKey::DATAKEY_INT_GROW_STAR &&
                              store().getInt(key) == data::CommonConstData::INIT_VALUE_INT;
            EXPECT_TRUE(none || (stored >= range->first && stored <= range->second))
                << where << ": " << key << " holds " << store().getString(key) << ", outside "
                << range->first << ".." << range->second;
        }
    }

    void actGrow() {
        const int kind = std::clamp(store().getInt(DataKey::DATAKEY_INT_GROW_PAGE), 0,
                                    GameConstData::HAMSTER_MAX_KIND - 1);
        const std::string level = lib::indexedKey(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, kind);
        const std::string exp = lib::indexedKey(DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER, kind);
        pourThroughLevelUp("grow", level, exp, State::FLOW_GROW_START,
                           {level, exp, DataKey::DATAKEY_INT_POINT_HAMSTER});
    }

    void actStar() {
        constexpr engine::Vec2 kNextBox{600, 900};
        constexpr engine::Vec2 kPrevBox{40, 900};
        // Round the box both ways and one page past the start.
        for (const engine::Vec2 button : {kNextBox, kPrevBox}) {
            for (int i = 0; i < 7; ++i) {
                tap(button);
                step(2);
            }
        }
        expectInRange(DataKey::DATAKEY_INT_BOX_STAR, "star box");
        expectNoNegativeShown("star box");
        pourThroughLevelUp("star", DataKey::DATAKEY_INT_LEVEL_STAR, DataKey::DATAKEY_INT_EXP_STAR,
                           State::FLOW_STAR_START,
                           {DataKey::DATAKEY_INT_LEVEL_STAR, DataKey::DATAKEY_INT_EXP_STAR,
                            DataKey::DATAKEY_FLOAT_SIZE_STAR, DataKey::DATAKEY_INT_POINT_HAMSTER});
        // A tenth level hands over to the stories: let that change end.
        step(60);
    }

    void actAlbum() {
        constexpr engine::Vec2 kPanelCentre{320, 480};
        constexpr engine::Vec2 kPanelClose{450, 210};
        auto* grid = actor<BaseManager>(data::AlbumTag::ALBUM_CLASS_BOARD_MANAGER_SCROLL);
        if (grid == nullptr) {
            return;
        }
        // The walk's tap in the middle may have opened a panel: its close button shuts it.
        if (state() == State::FLOW_ALBUM_VIEW) {
            tap(kPanelClose);
            step(2);
        }
        const std::vector<Actor*> contents = grid->getContentChildren();
        for (Actor* content : contents) {
            auto* board = dynamic_cast<album::AlbumBoard*>(content);
            if (board == nullptr || state() != State::FLOW_ALBUM_START) {
                continue;
            }
            tap(grid->getPosition() + board->getPosition());
            step();
            if (state() != State::FLOW_ALBUM_VIEW) {
                continue;
            }
            const std::string food = board->getHamsterData() != nullptr
                                         ? board->getHamsterData()->getSaveKey()
                                         : std::string();
            auto* panel = actor<album::AlbumViewPanel>(data::AlbumTag::ALBUM_CLASS_VIEW_PANEL);
            ASSERT_NE(panel, nullptr);
            if (auto* count = childByTag<album::AlbumAllNumLabel>(
                    panel, data::AlbumTag::ALBUM_CLASS_LABEL_ALL_NUM)) {
                // The count stays in its room before the panel's "こ".
                EXPECT_LE(count->getTextSprite()->getTextWidth(),
                          album::AlbumAllNumLabel::FIT_DIGITS * 28.0f + 0.5f)
                    << food << " shows " << count->getNumData();
            }
            if (auto* tweet = childByTag<album::AlbumPanelTweetButton>(
                    panel, data::AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET)) {
                const std::string text = tweet->getTweetString();
                const std::size_t from = text.find("を");
                const std::size_t to = text.find("個集めたよ。");
                ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << text;
                const std::string number =
                    text.substr(from + std::strlen("を"), to - from - std::strlen("を"));
                EXPECT_TRUE(!number.empty() &&
                            std::all_of(number.begin(), number.end(),
                                        [](char c) { return c >= '0' && c <= '9'; }))
                    << food << ": " << text;
            }
            expectNoNegativeShown("album panel " + food);
            for (int tag : {data::AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET,
                            data::AlbumTag::ALBUM_CLASS_BUTTON_PANEL_LINE,
                            data::AlbumTag::ALBUM_CLASS_BUTTON_PANEL_CLOSE}) {
                if (engine::Node* button = panel->getChildByTag(tag)) {
                    tap(kPanelCentre + button->getPosition());
                    step();
                }
            }
            step();
        }
    }

    // Story 3 from the star's rise to its end: the success panel taken, the banners played, the
    // review declined. The banners show what reached the balance.
    void actStory3() {
        using Tag = data::StarStoryTag;
        constexpr engine::Vec2 kCentre{320, 480};
        constexpr engine::Vec2 kCancel{470, 300};
        if (!stepUntilState(State::FLOW_STARSTORY3_PANEL, 60 * 8)) {
            return;
        }
        step(30);
        const int before = store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER);
        const int kindsBefore = std::clamp(store().getInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM), 1,
                                           GameConstData::HAMSTER_MAX_KIND);
        tap(kCentre);
        step();
        auto* success =
            actor<starstory3::Star3FireSuccessEyecatch>(Tag::STARSTORY3_CLASS_EYECATCH_SUCCESS);
        const int shownStar = success != nullptr ? success->getShownBonus() : 0;
        expectNoNegativeShown("story 3 success banner");
        stepUntil([] { return state() != State::FLOW_STARSTORY3_EYECATCH; }, 60 * 4);
        step();
        int shownCamera = 0;
        if (state() == State::FLOW_STARSTORY3_EYECATCH_CAMERA) {
            auto* camera =
                actor<starstory3::Star3CameraEyecatch>(Tag::STARSTORY3_CLASS_EYECATCH_CAMERA);
            if (auto* label = camera != nullptr ? childByTag<BaseTextSprite>(
                                                      camera, Tag::STARSTORY3_CLASS_LABEL_BONUS)
                                                : nullptr) {
                shownCamera = label->getNumData();
            }
            expectNoNegativeShown("story 3 camera banner");
            // An unlock opens kinds, never closes one.
            EXPECT_GE(store().getInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM), kindsBefore);
            expectInRange(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, "story 3 unlock");
            expectInRange(DataKey::DATAKEY_INT_CAMERA_OPEN, "story 3 unlock");
        }
        const int after = store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER);
        // Away from the balance's cap, what the banners show is what was paid.
        if (before >= 0 && before <= GameConstData::MAX_TOTAL_POINT - 20000) {
            EXPECT_EQ(after - before, shownStar + shownCamera) << "story 3 paid";
        }
        stepUntil([] { return state() == State::FLOW_STARSTORY3_REVIEW; }, 60 * 5);
        if (state() == State::FLOW_STARSTORY3_REVIEW) {
            tap(kCancel);
        }
        step(40);
    }

    // Every screen there is in the order a game goes, acting on those a player acts on.
    void walkAsPlayed() {
        visit(SceneId::SCENE_GAME);
        visitPushed(SceneId::SCENE_HARVEST);
        visitPushed(SceneId::SCENE_NEGLECT_HARVEST);
        visitPushed(SceneId::SCENE_OPTION);
        visitPushed(SceneId::SCENE_TUTORIAL);
        visit(SceneId::SCENE_GROW);
        actGrow();
        visit(SceneId::SCENE_STAR);
        actStar();
        visit(SceneId::SCENE_ALBUM);
        actAlbum();
        for (auto id :
             {SceneId::SCENE_STARSTORY, SceneId::SCENE_STARSTORY2, SceneId::SCENE_STARSTORY3}) {
            visit(id);
        }
        actStory3();
        for (auto id : {SceneId::SCENE_ENDING, SceneId::SCENE_STAFFROLL, SceneId::SCENE_GAME}) {
            visit(id);
        }
    }
    // The stories resumed first, as the star button does while they are due, so that they meet
    // the damaged star; then the star screen after them.
    void walkStoriesFirst() {
        visit(SceneId::SCENE_GAME);
        for (auto id :
             {SceneId::SCENE_STARSTORY, SceneId::SCENE_STARSTORY2, SceneId::SCENE_STARSTORY3}) {
            visit(id);
        }
        actStory3();
        visit(SceneId::SCENE_STAR);
        actStar();
        visit(SceneId::SCENE_GAME);
    }

    // One key row at the case's value walked one way, from a fresh start.
    void playRow(const KeyRow& row, const HostileValue& value, bool storiesFirst) {
        freshStart();
        const std::vector<std::string> keys = keysOf(row);
        seedProgress();
        for (const std::string& key : keys) {
            put(key, value);
        }
        // The next launch's set-up meets the damage; a key it puts back is damaged again, as
        // a store damaged while the game runs would have it.
        launchSetUp();
        for (const std::string& key : keys) {
            put(key, value);
        }
        std::map<std::string, engine::SettingsStore::Entry> before;
        for (const engine::SettingsStore::Entry& entry : store().entries()) {
            before[entry.key] = entry;
        }

        if (storiesFirst) {
            walkStoriesFirst();
        } else {
            walkAsPlayed();
        }

        for (std::size_t i = logFrom_; i < log().lines().size(); ++i) {
            EXPECT_EQ(log().lines()[i].find("not found"), std::string::npos) << log().lines()[i];
        }
        EXPECT_EQ(engine::TextureCache::instance().placeholderCount(), 0u);
        const data::WriteLimitData limits;
        for (const engine::SettingsStore::Entry& entry : store().entries()) {
            auto found = before.find(entry.key);
            if (found != before.end() && found->second == entry) {
                continue; // left as found: the game never wrote it
            }
            if (entry.type == engine::SettingsStore::Type::String ||
                entry.type == engine::SettingsStore::Type::Bool) {
                continue;
            }
            const int whole = store().getInt(entry.key);
            EXPECT_EQ(limits.writeLimitIntegerData(entry.key, whole), whole)
                << entry.key << " written as " << entry.value;
            expectInRange(entry.key, "written");
        }
    }

    // The next row starts as a new process would: no scene, a new store through the launch
    // set-up, the clock at its start, no sheets or animations. Only the decoded pictures stay:
    // decoding them again was most of a row's time, and the files they come from never change.
    void freshStart() {
        engine::Director& d = director();
        d.reset();
        engine::AnimationCache::instance().removeAllAnimations();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::TextureCache::instance().resetPlaceholderCount();
        engine::AutoreleasePool::drain();
        store().close();
        const std::string file = storeDir_ + "/settings.db";
        for (const char* part : {"", "-wal", "-shm"}) {
            std::error_code ec;
            std::filesystem::remove(file + part, ec);
        }
        store().open(file);
        engine::clock::setFakeNow(
            engine::clock::parseLocalDateTime(hamcam::test::HeadlessEngine::Options{}.startTime));
        d.setRenderer(renderer());
        d.setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
        d.setAnimationInterval(1.0 / 60.0);
        if (changer()->getReturnState() != data::CommonConstData::INIT_VALUE_INT) {
            changer()->popScene();
        }
        setState(0);
        launchSetUp();
        store().setBool(DataKey::DATAKEY_BOOL_TUTORIAL_START, true);
        srand48(kSeed);
        logFrom_ = log().lines().size();
    }

    // Every picture decoded once stays for the whole value (all of them take about 60 MB), so
    // the 49 rows' walks decode none again.
    void SetUp() override {
        GameScreenFixture::SetUp();
        storeDir_ = memoryStoreDir();
        budget_ = engine::TextureCache::instance().unusedBudget();
        engine::TextureCache::instance().setUnusedBudget(std::size_t{256} << 20);
    }
    void TearDown() override {
        engine::TextureCache::instance().setUnusedBudget(budget_);
        const bool ownDir = storeDir_ != headless().tempDir();
        GameScreenFixture::TearDown();
        if (ownDir) {
            std::error_code ec;
            std::filesystem::remove_all(storeDir_, ec);
        }
    }

    // The rows' stores live on a memory file system where there is one: they test values, not
    // the disk, and a sync a frame on a busy disk was most of the wall time. Otherwise they go
    // beside the engine's.
    std::string memoryStoreDir() {
        std::string pattern = "/dev/shm/hamcam-hostile-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            return pattern;
        }
        return headless().tempDir();
    }

    std::string storeDir_;
    std::size_t budget_ = 0;
    // The first log line of the row being played.
    std::size_t logFrom_ = 0;
};

// One process per value runs every key at it: a case per key would start 49 processes a value.
TEST_P(HostileStoreTest, EveryKeyAtThisValuePlaysAndActsOnEveryScreenAndStaysInRange) {
    const HostileValue& value = hostileValues()[GetParam()];
    for (const KeyRow& row : keyRows()) {
        {
            SCOPED_TRACE(rowName(row) + " at " + value.name + ", as played");
            playRow(row, value, false);
        }
        {
            SCOPED_TRACE(rowName(row) + " at " + value.name + ", stories first");
            playRow(row, value, true);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Values, HostileStoreTest,
                         ::testing::Range<std::size_t>(0, hostileValues().size()),
                         [](const auto& test) { return hostileValues()[test.param].name; });

} // namespace
