#include "album/AlbumTestFixture.h"

#include "album/AlbumPanelTweetButton.h"
#include "album/AlbumViewPanelName.h"
#include "album/AlbumViewRare.h"
#include "base/BaseTextInfo.h"
#include "engine/SpriteFrameCache.h"
#include "harvest/effects/BaseHamsterEffect.h"
#include "harvest/effects/BaseMoveEffect.h"
#include "harvest/effects/HarvestGoldenAppleEffect.h"
#include "harvest/effects/HarvestGoldenWatermelonEffect.h"

namespace hamcam::test {
namespace {

constexpr int kEffectTag = harvest::BaseHamsterEffect::ALBUM_EFFECT_TAG;

class AlbumViewPanelTest : public AlbumTestFixture {
protected:
    // The keeper's record of a food of the shown kind.
    data::HamsterBridgeData* food(int kind, const std::string& saveKey) {
        auto* keeper = actor<data::BaseHamsterDataKeeper>(Accessor::getHamsterDataTag(kind));
        for (int i = 0; keeper != nullptr && i < keeper->getDataCount(); ++i) {
            if (keeper->getData(i)->getSaveKey() == saveKey) {
                return keeper->getData(i);
            }
        }
        return nullptr;
    }
    // Whether the sprite shows the given frame of a loaded sheet.
    static bool showsFrame(const engine::Sprite* sprite, const std::string& frame) {
        engine::SpriteFrame* expected =
            engine::SpriteFrameCache::instance().getSpriteFrameByName(frame);
        return sprite != nullptr && expected != nullptr &&
               sprite->getTexture() == expected->getTexture() &&
               sprite->getTextureRect().origin == expected->getRect().origin;
    }
    static int numberOn(int tag) {
        auto* label = childByTag<BaseTextInfo>(panel(), tag);
        return label != nullptr ? label->getNumData() : -1;
    }
    // Children of the panel under the effect tag.
    static int effectsOnPanel() {
        int n = 0;
        for (engine::Node* child : panel()->getChildren()) {
            n += child->getTag() == kEffectTag ? 1 : 0;
        }
        return n;
    }
    void closePanel() {
        tap(onPanel(AlbumTag::ALBUM_CLASS_BUTTON_PANEL_CLOSE));
        step(2);
        ASSERT_EQ(state(), State::FLOW_ALBUM_START);
    }
};

TEST_F(AlbumViewPanelTest, OpeningTwoFoodsInARowLeavesOnlyTheSecondFoodsParts) {
    catchFood("golden_apple", 3);
    catchFood("golden_watermelon", 12);
    enterAlbum(kGolden);

    tapFood("golden_apple");
    step(2);
    ASSERT_EQ(state(), State::FLOW_ALBUM_VIEW);
    ASSERT_TRUE(panel()->isVisible());
    closePanel();
    EXPECT_FALSE(panel()->isVisible());

    tapFood("golden_watermelon");
    step(2);
    ASSERT_EQ(state(), State::FLOW_ALBUM_VIEW);
    data::HamsterBridgeData* melon = food(kGolden, "golden_watermelon");
    ASSERT_NE(melon, nullptr);
    const std::string image = melon->getImageName();

    EXPECT_TRUE(showsFrame(panel()->getFoodImage(), "chara_" + image));
    auto* name =
        childByTag<album::AlbumViewPanelName>(panel(), AlbumTag::ALBUM_CLASS_VIEW_PANEL_NAME);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(showsFrame(name->getPicture(), "name_" + image));
    auto* rare = childByTag<album::AlbumViewRare>(panel(), AlbumTag::ALBUM_CLASS_VIEW_RARE);
    ASSERT_NE(rare, nullptr);
    ASSERT_NE(rare->getPicture(), nullptr);
    EXPECT_EQ(rare->getPicture()->getTexture()->getName(),
              album::AlbumViewRare::getImageName(melon->getRarity()));
    EXPECT_EQ(numberOn(AlbumTag::ALBUM_CLASS_LABEL_POINT), melon->getPoint());
    EXPECT_EQ(numberOn(AlbumTag::ALBUM_CLASS_LABEL_ALL_NUM), 12);

    // One picture of each part: the apple's are gone.
    for (engine::Node* part :
         {static_cast<engine::Node*>(name), static_cast<engine::Node*>(rare)}) {
        EXPECT_EQ(part->getChildrenCount(), 1u);
    }
    int sprites = 0;
    for (engine::Node* child : panel()->getChildren()) {
        sprites += dynamic_cast<engine::Sprite*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(sprites, 2) << "the panel's backdrop and one food picture";

    // Exactly one sound picture, the melon's, standing still and silent.
    EXPECT_EQ(effectsOnPanel(), 1);
    auto* effect = dynamic_cast<harvest::BaseMoveEffect*>(panel()->getChildByTag(kEffectTag));
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(dynamic_cast<harvest::HarvestGoldenWatermelonEffect*>(effect), nullptr);
    EXPECT_TRUE(effect->getSound().empty());
    EXPECT_TRUE(effect->isVisible());
    // At the display centre on screen, so at the panel's centre inside it.
    EXPECT_EQ(effect->getPosition(), engine::Vec2());
    stepSeconds(2.0);
    for (int i = 0; i < effect->getEffectImageCount(); ++i) {
        EXPECT_FLOAT_EQ(effect->getEffectImage(i)->getScaleY(), 1.0f) << "picture " << i;
    }
    EXPECT_EQ(placeholders(runningLayer()), 0);
}

// A food shown with no catch counted (the developer preset that opens every food does this)
// shows 0, not the count of the food opened before it.
TEST_F(AlbumViewPanelTest, AFoodWithNoCountShowsZeroAfterAFoodWithMany) {
    catchFood("golden_watermelon", 12);
    catchFood("golden_apple", 0);
    enterAlbum(kGolden);
    tapFood("golden_watermelon");
    step();
    ASSERT_EQ(numberOn(AlbumTag::ALBUM_CLASS_LABEL_ALL_NUM), 12);
    closePanel();
    tapFood("golden_apple");
    step();
    ASSERT_EQ(state(), State::FLOW_ALBUM_VIEW);
    EXPECT_EQ(numberOn(AlbumTag::ALBUM_CLASS_LABEL_ALL_NUM), 0);
    EXPECT_EQ(numberOn(AlbumTag::ALBUM_CLASS_LABEL_POINT),
              food(kGolden, "golden_apple")->getPoint());
}

TEST_F(AlbumViewPanelTest, ClosingGivesTheGridBackAndTheBackButtonItsTaps) {
    catchFood("golden_apple", 3);
    enterAlbum(kGolden);
    tapFood("golden_apple");
    step();
    ASSERT_EQ(state(), State::FLOW_ALBUM_VIEW);
    // While the panel is open, the back button below it does nothing.
    auto* back = actor<Actor>(AlbumTag::ALBUM_CLASS_BUTTON_BACK);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isStateRegister());
    closePanel();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(back->isStateRegister());
    // The same food opens again, with one sound picture still.
    tapFood("golden_apple");
    step();
    EXPECT_EQ(state(), State::FLOW_ALBUM_VIEW);
    EXPECT_EQ(effectsOnPanel(), 1);
    EXPECT_NE(dynamic_cast<harvest::HarvestGoldenAppleEffect*>(panel()->getChildByTag(kEffectTag)),
              nullptr);
}

TEST_F(AlbumViewPanelTest, TheShareTextUsesTheCountStoredAtTheTap) {
    catchFood("golden_apple", 3);
    enterAlbum(kGolden);
    tapFood("golden_apple");
    step();
    auto* tweet =
        childByTag<album::AlbumPanelTweetButton>(panel(), AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET);
    ASSERT_NE(tweet, nullptr);
    data::HamsterBridgeData* apple = food(kGolden, "golden_apple");
    ASSERT_NE(apple, nullptr);
    ASSERT_FALSE(apple->getFood().empty());
    setCount("golden_apple", 8);
    EXPECT_EQ(tweet->getTweetString(), apple->getFood() +
                                           "を8個集めたよ。#ポルカノ ダウンロードURL【Android】" +
                                           HAMCAM_DOWNLOAD_LINK);
}

// A record whose save key names no kind reaches no effect table: the previous sound picture goes
// and nothing is looked up out of the five kinds.
TEST_F(AlbumViewPanelTest, AFoodOfNoKnownKindLeavesThePanelWithoutASoundPicture) {
    catchFood("golden_apple", 3);
    enterAlbum(kGolden);
    tapFood("golden_apple");
    step();
    ASSERT_EQ(effectsOnPanel(), 1);
    data::HamsterBridgeData* stray = data::HamsterBridgeData::create();
    stray->setSaveKey("mystery_food");
    stray->setImageName("mystery_food");
    stray->setRarity("N");
    panel()->addChild(stray);
    panel()->setInitData(stray);
    step();
    EXPECT_EQ(effectsOnPanel(), 0);
    EXPECT_EQ(placeholders(runningLayer()), 0);
}

// Every food of every kind, caught: each opening draws its picture, name, rarity and sound
// picture from the shipped sheets, with no missing-picture checker anywhere on the screen.
TEST_F(AlbumViewPanelTest, EveryFoodOfEveryKindOpensWithAllItsPictures) {
    for (int kind = 0; kind < 5; ++kind) {
        enterAlbum(kind);
        const std::vector<std::string> keys = foodsOf(kind);
        ASSERT_FALSE(keys.empty()) << kind;
        for (const std::string& key : keys) {
            catchFood(key, 1);
        }
        enterAlbum(kind);
        for (const std::string& key : keys) {
            album::AlbumBoard* board = boardOf(key);
            ASSERT_NE(board, nullptr) << key;
            ASSERT_TRUE(board->isOpen()) << key;
            // The board's own tap handler: a fourth row would need scrolling first.
            board->executeContent(onScreen(board), "End");
            step(2);
            ASSERT_EQ(state(), State::FLOW_ALBUM_VIEW) << key;
            EXPECT_NE(panel()->getFoodImage(), nullptr) << key;
            EXPECT_EQ(effectsOnPanel(), 1) << key;
            EXPECT_EQ(placeholders(runningLayer()), 0) << key;
            setState(State::FLOW_ALBUM_START);
            step(2);
        }
    }
    EXPECT_FALSE(log().contains("not found"));
}

} // namespace
} // namespace hamcam::test

namespace hamcam::test {
namespace {

class AlbumBackButtonTest : public AlbumTestFixture {
protected:
    static engine::Vec2 backButton() {
        engine::Node* back = runningLayer()->getChildByTag(AlbumTag::ALBUM_CLASS_BUTTON_BACK);
        return back != nullptr ? back->getPosition() : engine::Vec2();
    }
};

TEST_F(AlbumBackButtonTest,
       UnderAnOpenPanelTheBackButtonDoesNothingAndOnTheGridItLeavesForTheGrowScreen) {
    catchFood("golden_apple", 3);
    enterAlbum(kGolden);
    tapFood("golden_apple");
    step();
    ASSERT_EQ(state(), State::FLOW_ALBUM_VIEW);
    tap(backButton());
    step();
    EXPECT_EQ(state(), State::FLOW_ALBUM_VIEW);
    EXPECT_EQ(changer()->getSceneKind(), SceneId::SCENE_ALBUM);
    EXPECT_FALSE(log().contains("シーン 4"));

    tap(onPanel(AlbumTag::ALBUM_CLASS_BUTTON_PANEL_CLOSE));
    step(2);
    tap(backButton());
    if (data::ChangeSceneData().hasScene(SceneId::SCENE_GROW)) {
        EXPECT_EQ(changer()->getSceneKind(), SceneId::SCENE_GROW);
        // The switch is applied at the end of the next frame.
        step();
        engine::TransitionScene* fade = director().getRunningScene()->asTransition();
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    } else {
        EXPECT_TRUE(log().contains("シーン 4 はまだないので切り替えない"));
    }
}

} // namespace
} // namespace hamcam::test
