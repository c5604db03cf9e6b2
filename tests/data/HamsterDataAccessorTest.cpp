/*
 * Runs a scene that loads hamster data one frame at a time and checks what it leaves in the
 * settings store. The data creator builds the keepers and the accessor; the accessor then sets up
 * the saved keys of one kind per frame and reports its end, which moves the scene from loading to
 * finished. The saved version decides whether anything is written, and an update mark for each
 * food keeps a later load from resetting it. The remaining tests check the lookups by tag, by key
 * and by kind, and the tests for the highest level.
 */
#include "data/HamsterDataAccessor.h"
#include "base/TestActors.h"
#include "data/CommonDataKey.h"
#include "data/DataCreator.h"
#include "data/DataKey.h"
#include "data/DataTag.h"
#include "data/GoldenHamsterDataKeeper.h"
#include "data/StarDataAccessor.h"
#include "data/State.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "lib/SaveDataKey.h"
#include "lib/SingletonGameState.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using data::DataTag;
using data::HamsterDataAccessor;
using namespace hamcam::test;

engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}

int state() {
    return lib::SingletonGameState::getInstance()->state();
}

class HamsterDataAccessorTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::setLogQuiet(true);
        // The game state is a singleton that outlives a scene, so it is put to the start of the
        // load before a scene runs.
        lib::SingletonGameState::getInstance()->changeState(kTestPrepare);
    }
    void TearDown() override {
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }

    // A scene that builds what a screen with hamster data builds: the data creator, then the
    // keepers of `kinds` and the accessor, each under its own tag.
    TestScene* runDataScene(std::vector<int> keeperTags = {802, 803, 804, 805, 806}) {
        // The list is captured by value because the function runs at the first step, when
        // runDataScene() has already returned and its parameter is gone.
        TestScene* layer = TestScene::create([keeperTags](TestScene* scene) {
            auto* creator = data::DataCreator::create();
            scene->addChild(creator, data::State::VIEW_MOST_BACK, creator->getTag());
            // Copied because what a lambda captures by value is const inside it, and the
            // accessor's tag has to be added. The accessor is thus created after its keepers.
            std::vector<int> tags = keeperTags;
            tags.push_back(DataTag::DATA_CLASS_HAMSTER_ACCESSOR);
            for (int tag : tags) {
                Actor* actor = creator->createActor(tag);
                scene->addChild(actor, data::State::VIEW_MOST_BACK, actor->getTag());
            }
        });
        runScene(BaseScene::createScene(layer));
        return layer;
    }
};

TEST_F(HamsterDataAccessorTest, SetsUpEachFoodsKeysOnceOneKindPerFrame) {
    // The saved version opens the set-up: with 100 the keys are written, while with 10, in a test
    // further down, nothing is.
    store().setInt(data::CommonDataKey::DATAKEY_INT_VERSION, 100);
    // Set up before: this food keeps what the player has.
    store().setInt("golden_apple_update", 1);
    store().setBool("golden_apple_appear", true);
    store().setInt("golden_apple_count", 17);
    store().setBool("golden_apple_new", true);

    TestScene* layer = runDataScene();
    step(); // builds the actors
    EXPECT_EQ(state(), kTestLoad);
    step(); // golden
    // The last food of the golden list is done, so one frame covers a whole kind. The djunga key
    // checked below is still absent.
    EXPECT_EQ(store().getInt("golden_steamedbun_update"), 1);
    EXPECT_FALSE(store().getBool("golden_sweetpotate_appear"));
    EXPECT_EQ(store().getInt("golden_sweetpotate_count"), 0);
    EXPECT_FALSE(store().getBool("golden_sweetpotate_new"));
    EXPECT_FALSE(store().has("djunga_mitarashi_update"));
    step(4); // djunga .. black
    EXPECT_EQ(store().getInt("black_doteyaki_update"), 1);
    auto* accessor = HamsterDataAccessor::searchFromScene(layer);
    ASSERT_NE(accessor, nullptr);
    // All five kinds are set up at this point, but the end is reported only by the next step, so
    // the scene must not take the last write for the end.
    EXPECT_FALSE(accessor->isLoadEnd());
    step(); // step 5 answers done
    EXPECT_TRUE(accessor->isLoadEnd());
    step(); // the scene sees it
    EXPECT_EQ(state(), kTestFinish);

    EXPECT_TRUE(store().getBool("golden_apple_appear"));
    EXPECT_EQ(store().getInt("golden_apple_count"), 17);
    EXPECT_TRUE(store().getBool("golden_apple_new"));

    // A second load of a scene with hamster data changes nothing.
    store().setInt("golden_sweetpotate_count", 5);
    // Read after the test's own write, so an unchanged number means that the load itself stored
    // nothing.
    auto commits = store().commitCount();
    runDataScene();
    // The first run left the state at kTestFinish, and the check below would pass without a load
    // if it were not set back.
    lib::SingletonGameState::getInstance()->changeState(kTestPrepare);
    // Eight frames are one to build the actors, five for the kinds, one for the accessor to report
    // its end and one for the scene to notice it.
    step(8);
    EXPECT_EQ(state(), kTestFinish);
    EXPECT_EQ(store().getInt("golden_sweetpotate_count"), 5);
    EXPECT_EQ(store().commitCount(), commits);
}

TEST_F(HamsterDataAccessorTest, AStepWithoutItsKeeperStillCounts) {
    store().setInt(data::CommonDataKey::DATAKEY_INT_VERSION, 100);
    TestScene* layer = runDataScene({DataTag::DATA_CLASS_HAMSTER_ROBORO});
    // One frame to build, five for the kinds and one to report, the same as with all keepers
    // present. An absent keeper uses up its frame and does not hold up the load.
    step(7);
    EXPECT_TRUE(HamsterDataAccessor::searchFromScene(layer)->isLoadEnd());
    step();
    EXPECT_EQ(state(), kTestFinish);
    EXPECT_EQ(store().getInt("roboro_corn_update"), 1);
    EXPECT_FALSE(store().has("golden_apple_update"));
    EXPECT_FALSE(store().has("black_ago_update"));
}

TEST_F(HamsterDataAccessorTest, WritesNothingBeforeTheGameSetUp) {
    store().setInt(data::CommonDataKey::DATAKEY_INT_VERSION, 10);
    runDataScene();
    step(8);
    // The load still runs to its end, so a scene is not kept waiting when the version forbids
    // writing.
    EXPECT_EQ(state(), kTestFinish);
    EXPECT_FALSE(store().has("golden_apple_update"));
}

TEST_F(HamsterDataAccessorTest, LookupByTheSharedTagFindsEachOfTheTwo) {
    TestScene* layer = runDataScene();
    step();
    // The creator came first, so the plain child lookup gives it, not the accessor.
    EXPECT_NE(dynamic_cast<data::DataCreator*>(
                  layer->getChildByTag(DataTag::DATA_CLASS_HAMSTER_ACCESSOR)),
              nullptr);
    // The search has to match the type as well as the tag, since stopping at the first child with
    // the tag would find the creator.
    EXPECT_NE(HamsterDataAccessor::searchFromScene(layer), nullptr);
    EXPECT_NE(data::DataCreator::searchFromScene(layer), nullptr);
    EXPECT_EQ(HamsterDataAccessor::searchFromScene(nullptr), nullptr);
}

TEST_F(HamsterDataAccessorTest, CreatorKnowsTheKeepersAndTheAccessorOnly) {
    engine::RefPtr<data::DataCreator> creator(data::DataCreator::create());
    EXPECT_EQ(creator->getTag(), DataTag::DATA_CLASS_CREATOR);
    for (int tag = 802; tag <= 806; ++tag) {
        Actor* keeper = creator->createActor(tag);
        ASSERT_NE(keeper, nullptr);
        EXPECT_EQ(keeper->getTag(), tag);
    }
    EXPECT_NE(dynamic_cast<HamsterDataAccessor*>(creator->createActor(800)), nullptr);
    // A tag that the creator does not serve gives null, also when it is a real data tag such as
    // the star accessor's. 807 is the first number past the keepers.
    EXPECT_EQ(creator->createActor(DataTag::DATA_CLASS_STAR_ACCESSOR), nullptr);
    EXPECT_EQ(creator->createActor(807), nullptr);
}

TEST_F(HamsterDataAccessorTest, KindOfASaveKeyIsTheFirstPrefixInKindOrder) {
    struct Case {
        const char* key;
        int kind;
    };
    // The prefix includes its underscore, so "golden" alone gives -1. It may stand anywhere in the
    // key, as in "label_djunga_", and with several the lowest kind wins: "black_and_golden_" gives
    // 0.
    const Case cases[] = {{"golden_apple", 0},
                          {"djunga_pizza", 1},
                          {"roboro_natto", 2},
                          {"canbel_acorn", 3},
                          {"black_ago", 4},
                          {"hamster", -1},
                          {"", -1},
                          {"black_and_golden_", 0},
                          {"label_djunga_", 1},
                          {"golden", -1},
                          {"xx_canbel_black_x", 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(HamsterDataAccessor::changeSaveKeyToIndex(c.key), c.kind) << c.key;
    }
}

TEST_F(HamsterDataAccessorTest, PerFoodKeysAndKindTables) {
    EXPECT_EQ(HamsterDataAccessor::changeHamsterDataKey("roboro_natto", 0), "roboro_natto_appear");
    EXPECT_EQ(HamsterDataAccessor::changeHamsterDataKey("roboro_natto", 1), "roboro_natto_count");
    EXPECT_EQ(HamsterDataAccessor::changeHamsterDataKey("roboro_natto", 2), "roboro_natto_new");
    EXPECT_EQ(HamsterDataAccessor::changeHamsterDataKey("roboro_natto", 3), "roboro_natto_update");
    // An index outside 0 to 3 still gives the key and an underscore, not an empty text, so the
    // result alone does not show that the index was wrong.
    EXPECT_EQ(HamsterDataAccessor::changeHamsterDataKey("roboro_natto", 4), "roboro_natto_");
    EXPECT_EQ(HamsterDataAccessor::changeHamsterDataKey("roboro_natto", -1), "roboro_natto_");

    const char* images[] = {"golden", "djunga", "roboro", "canbel", "black"};
    // These are the long names; the catalogue records carry shorter ones for some kinds, so the
    // two tables are not interchangeable.
    const char* names[] = {"ゴールデンハムスター", "ジャンガリアンハムスター",
                           "ロボロフスキーハムスター", "キャンベルハムスター",
                           "クロハラハムスター"};
    for (int kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(HamsterDataAccessor::getHamsterImage(kind), images[kind]);
        EXPECT_EQ(HamsterDataAccessor::getHamsterName(kind), names[kind]);
        EXPECT_EQ(HamsterDataAccessor::getHamsterDataTag(kind), 802 + kind);
    }
    EXPECT_EQ(HamsterDataAccessor::getHamsterImage(5), "");
    // A kind out of range gives a marker and not 802 + kind, which would be 801 here.
    EXPECT_EQ(HamsterDataAccessor::getHamsterDataTag(-1), -999);
}

TEST_F(HamsterDataAccessorTest, MaxLevelOfTheGrowPageKindAndOfTheStar) {
    // The test for the highest level takes no argument: it reads the kind from the grow page and
    // then that kind's level. With page 2 it looks at "HamsterLevel_2", where 10 counts as the
    // highest and 9 does not.
    store().setInt(data::DataKey::DATAKEY_INT_GROW_PAGE, 2);
    store().setInt("HamsterLevel_2", 10);
    store().setInt("HamsterExp_2", 55);
    EXPECT_TRUE(HamsterDataAccessor::isHamsterMaxLevel());
    EXPECT_EQ(HamsterDataAccessor::getHamsterLevel(2), 10);
    EXPECT_EQ(HamsterDataAccessor::getHamsterExp(2), 55);
    store().setInt("HamsterLevel_2", 9);
    EXPECT_FALSE(HamsterDataAccessor::isHamsterMaxLevel());

    store().setInt(data::DataKey::DATAKEY_INT_LEVEL_STAR, 10);
    EXPECT_TRUE(data::StarDataAccessor::isStarMaxLevel());
    store().setInt(data::DataKey::DATAKEY_INT_LEVEL_STAR, 9);
    EXPECT_FALSE(data::StarDataAccessor::isStarMaxLevel());
}

} // namespace
