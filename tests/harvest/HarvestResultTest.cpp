#include "data/HarvestTag.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "harvest/HarvestBackShine.h"
#include "harvest/HarvestBombShineFactory.h"
#include "harvest/HarvestFoodName.h"
#include "harvest/HarvestFoodNumLabel.h"
#include "harvest/HarvestHamster.h"
#include "harvest/HarvestHamsterManager.h"
#include "harvest/HarvestHamsterNameLabel.h"
#include "harvest/HarvestHamsterPointLabel.h"
#include "harvest/HarvestRareLabel.h"
#include "harvest/HarvestShineEffectFactory.h"
#include "harvest/HarvestTestFixture.h"
#include "lib/tool/text/TextSprite.h"

#include <cmath>
#include <string>

namespace hamcam::test {
namespace {

using data::HarvestTag;
using data::State;

// Sprites spawned by an effect factory and still on screen.
int spawned(engine::Node* factory) {
    int count = 0;
    for (engine::Node* child : factory->getChildren()) {
        // A factory may hold children that are not sprites, so only those that cast to a sprite
        // are counted.
        if (dynamic_cast<engine::Sprite*>(child) != nullptr) {
            ++count;
        }
    }
    return count;
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test must come first: with a shorter text the unsigned subtraction would wrap to a
    // huge position and compare() would throw. With "a.png" and a 17-letter tail, 5 - 17 is never
    // computed.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool showsFrame(engine::Sprite* sprite, const std::string& frame) {
    engine::SpriteFrame* wanted = engine::SpriteFrameCache::instance().findSpriteFrame(frame);
    // A null sprite or an unknown frame gives false, so a missing picture fails the expectation
    // instead of being dereferenced.
    return sprite != nullptr && wanted != nullptr && sprite->isFrameDisplayed(wanted);
}

class HarvestResultTest : public HarvestTestFixture {
protected:
    // A djunga harvest at level 1 whose every food is made `rarity` while it loads: at level 1 an
    // "N" list draws one of its foods, any other list weighs nothing and gives the first food.
    void harvestWithRarity(const std::string& rarity) {
        startHome();
        pushHarvest(0);
        // One frame brings the harvest into loading. The rarities have to change after it and
        // before stepToResult(), during which the food is drawn.
        step();
        // The two numberings differ: djunga is camera kind 0 for pushHarvest() but index 1 for
        // keeper() and setLevel().
        data::BaseHamsterDataKeeper* djunga = keeper(1);
        ASSERT_NE(djunga, nullptr);
        for (int i = 0; i < djunga->getDataCount(); ++i) {
            djunga->getData(i)->setRarity(rarity);
        }
        stepToResult();
        ASSERT_EQ(state(), State::FLOW_HARVEST_START);
    }
};

class HarvestRarityTest : public HarvestResultTest,
                          public ::testing::WithParamInterface<const char*> {};

// "N" shows none of the three effects, "R" the turning back shine, "SR" also the falling
// sparkles, "SSR" also the bursts; a word that is no rarity turns the shine and nothing else.
TEST_P(HarvestRarityTest, EffectsGrowWithTheRarity) {
    const std::string rarity = GetParam();
    harvestWithRarity(rarity);
    // Compared with "N" rather than with the known rarities, so the stray word "XYZ" expects the
    // shine too, while the two tests below leave it without sparkles and bursts.
    const bool shine = rarity != "N";
    const bool sparkles = rarity == "SR" || rarity == "SSR";
    const bool bursts = rarity == "SSR";

    step(2);
    auto* bombs = actor<engine::Node>(HarvestTag::HARVEST_CLASS_EFFECT_BOMB_FACTORY);
    ASSERT_NE(bombs, nullptr);
    EXPECT_EQ(spawned(bombs), bursts ? harvest::HarvestBombShineFactory::BOMB_BURST : 0);

    stepSeconds(1.0);
    auto* back = actor<harvest::HarvestBackShine>(HarvestTag::HARVEST_CLASS_EFFECT_SHINE_BACK);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->getContentImage(), nullptr);
    EXPECT_EQ(back->isVisible(), shine);
    // A turn takes 5 s: about a fifth of one after the first second.
    float turned = std::fmod(back->getContentImage()->getRotation(), 360.0f);
    if (shine) {
        // 360 * 1.03 / 5 is about 74 degrees; the 0.03 s allows for the two frames stepped before
        // the full second. The tolerance of 6 degrees is about 0.08 s of turning.
        EXPECT_NEAR(turned, 360.0f * 1.03f / 5.0f, 6.0f);
    } else {
        EXPECT_EQ(turned, 0.0f);
    }
    // The first burst comes at once, so those at about 0, 0.3, 0.6 and 0.9 s make four. The
    // shortest fall is 3 s, so none has left yet.
    auto* sparkle = actor<engine::Node>(HarvestTag::HARVEST_CLASS_EFFECT_SHINE_FACTORY);
    ASSERT_NE(sparkle, nullptr);
    // Three every 0.3 s, each falling for 3 to 6 s: four bursts so far.
    EXPECT_EQ(spawned(sparkle), sparkles ? 4 * harvest::HarvestShineEffectFactory::SHINE_BURST : 0);
    EXPECT_EQ(spawned(bombs), bursts ? harvest::HarvestBombShineFactory::BOMB_BURST : 0)
        << "the second burst replaced the first";

    auto* badge = actor<harvest::HarvestRareLabel>(HarvestTag::HARVEST_CLASS_LABEL_RARE);
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->getRareImage(), nullptr) << "a missing picture still shows a placeholder";
    EXPECT_EQ(harvest::HarvestRareLabel::getImageName(rarity),
              rarity == "N"     ? "label_rank_normal.png"
              : rarity == "R"   ? "label_rank_rare.png"
              : rarity == "SR"  ? "label_rank_sr.png"
              : rarity == "SSR" ? "label_rank_ssr.png"
                                : "label_rank_.png");
    // The file name is compared only when a texture was loaded, and not for "XYZ", which stands
    // for no real rarity. Matching the tail leaves open any path in front of it.
    if (badge->getRareImage()->getTexture() != nullptr && rarity != "XYZ") {
        EXPECT_TRUE(endsWith(badge->getRareImage()->getTexture()->getName(),
                             harvest::HarvestRareLabel::getImageName(rarity)));
    }
}

INSTANTIATE_TEST_SUITE_P(Rarities, HarvestRarityTest,
                         ::testing::Values("N", "R", "SR", "SSR", "XYZ"));

TEST_F(HarvestResultTest, SparklesFallFromAboveTheTopEdgeInOneOfFourCells) {
    harvestWithRarity("SR");
    // A single frame, so that the new sparkles are still above the top edge at 960 when their
    // positions are read.
    step();
    auto* sparkle = actor<engine::Node>(HarvestTag::HARVEST_CLASS_EFFECT_SHINE_FACTORY);
    ASSERT_NE(sparkle, nullptr);
    // Without this the loop below would pass with no sparkle at all.
    ASSERT_GT(spawned(sparkle), 0);
    for (engine::Node* child : sparkle->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite == nullptr) {
            continue;
        }
        EXPECT_GE(sprite->getPositionX(), 0.0f);
        EXPECT_LE(sprite->getPositionX(), 640.0f);
        EXPECT_GT(sprite->getPositionY(), 960.0f);
        const engine::Rect& cell = sprite->getTextureRect();
        EXPECT_EQ(cell.size.width, 70.0f);
        EXPECT_EQ(cell.size.height, 70.0f);
        // With 70 by 70 cells, origins of 0 or 70 on each axis give the four cells of a two by two
        // grid.
        EXPECT_TRUE(cell.origin.x == 0.0f || cell.origin.x == 70.0f) << cell.origin.x;
        EXPECT_TRUE(cell.origin.y == 0.0f || cell.origin.y == 70.0f) << cell.origin.y;
    }
    // Every sparkle is gone below the bottom edge within 6 s, while new ones keep coming.
    stepSeconds(6.5);
    for (engine::Node* child : sparkle->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            EXPECT_GT(sprite->getPositionY(), -100.0f) << "a fallen sparkle stays behind";
        }
    }
    // A sparkle lives at most 6 s, and 6 / 0.3 is 20 intervals, so at most 21 bursts can be on
    // screen together.
    EXPECT_LE(spawned(sparkle), 21 * harvest::HarvestShineEffectFactory::SHINE_BURST);
}

// The point label shows the value of one piece, the count label the pieces, the plates and the
// hamster the caught food of its kind.
TEST_F(HarvestResultTest, TheLabelsAndTheHamsterShowTheCatch) {
    startHome();
    setLevel(1, 10);
    pushHarvest(0);
    step();
    // Taken before the catch is recorded; after stepToResult() it would already include the catch
    // and changedFoods() would find no difference.
    std::map<std::string, int> before = foodCounts();
    stepToResult();
    std::vector<std::string> caught = changedFoods(before, foodCounts());
    ASSERT_EQ(caught.size(), 1u);
    const std::string key = caught.front();
    // The new variable hides the fixture's food() from its own initializer onwards, so the call
    // needs this->.
    data::HamsterBridgeData* food = this->food(key);
    ASSERT_NE(food, nullptr);
    // A food missing from the earlier map reads as 0 through operator[], so a first catch counts
    // in full.
    const int count = foodCount(key) - before[key];
    step();

    auto* point = actor<harvest::HarvestHamsterPointLabel>(HarvestTag::HARVEST_CLASS_LABEL_POINT);
    auto* pieces = actor<harvest::HarvestFoodNumLabel>(HarvestTag::HARVEST_CLASS_LABEL_FOOD_NUM);
    ASSERT_NE(point, nullptr);
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(point->getNumData(), food->getPoint());
    // One sprite per digit: a value of 120 needs three.
    EXPECT_EQ(point->getTextSprite()->getTextCount(),
              static_cast<int>(std::to_string(food->getPoint()).size()));
    EXPECT_EQ(pieces->getNumData(), count);
    EXPECT_EQ(pieces->getTextSprite()->getTextCount(),
              static_cast<int>(std::to_string(count).size()));
    // The two labels show the factors of the pending points: 30 points and 12 pieces would make
    // 360.
    EXPECT_EQ(pendingPoints(), point->getNumData() * pieces->getNumData());

    auto* name = actor<harvest::HarvestFoodName>(HarvestTag::HARVEST_CLASS_LABEL_FOOD);
    auto* kind =
        actor<harvest::HarvestHamsterNameLabel>(HarvestTag::HARVEST_CLASS_LABEL_HAMSTER_NAME);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(kind, nullptr);
    EXPECT_TRUE(showsFrame(name->getNameImage(), "name_" + food->getImageName()));
    EXPECT_TRUE(showsFrame(kind->getNameImage(), "label_djunga_name.png"));

    auto* manager = actor<engine::Node>(HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER);
    ASSERT_NE(manager, nullptr);
    auto* hamster = dynamic_cast<harvest::HarvestHamster*>(
        manager->getChildByTag(HarvestTag::HARVEST_CLASS_HAMSTER));
    ASSERT_NE(hamster, nullptr);
    auto* picture = dynamic_cast<engine::Sprite*>(hamster->getContentImage());
    EXPECT_TRUE(showsFrame(picture, "chara_" + food->getImageName()));
    // The middle of the 640 by 960 display, in the coordinates of the manager that is its parent.
    EXPECT_EQ(hamster->getPosition(), engine::Vec2(320, 480));
}

// "move_row" widens the picture by a tenth and back every 1.6 s, "move_col" heightens it; other
// words are ignored. Both words start both breaths on the picture at once.
TEST_F(HarvestResultTest, TheHamsterBreathesAlongItsMotionWords) {
    // Peaks are factors of HAMSTER_SCALE. The row with both words has zeros there because its
    // motion is not measured, only its number of actions. "MOVE_ROW" shows that the match is
    // case-sensitive.
    const struct {
        std::vector<std::string> words;
        std::size_t actions;
        float peakX;
        float peakY;
    } cases[] = {{{"move_row"}, 1, 1.1f, 1.0f},
                 {{"move_col"}, 1, 1.0f, 1.1f},
                 {{"move_row", "move_col"}, 2, 0, 0},
                 {{"jump", "", "MOVE_ROW"}, 0, 1.0f, 1.0f}};
    startHome();
    pushHarvest(0);
    stepToResult();
    ASSERT_EQ(state(), State::FLOW_HARVEST_START);
    // A harvest has to run first, since the sample food and the layer to attach to come from it.
    data::HamsterBridgeData* sample = keeper(1)->getData(0);
    const float s = harvest::HarvestHamster::HAMSTER_SCALE;
    for (const auto& c : cases) {
        // front() requires every row to list at least one word.
        SCOPED_TRACE(c.words.front());
        // A new hamster for each row keeps the actions of earlier words out of the count.
        auto* hamster = harvest::HarvestHamster::create();
        runningLayer()->addChild(hamster);
        // The words must be set before setInitData(), which starts the breaths from them. Each row
        // overwrites the words of the one before.
        sample->setEffectKind(c.words);
        hamster->setInitData(sample);
        engine::Node* picture = hamster->getContentImage();
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getScaleX(), s);
        EXPECT_EQ(picture->numberOfRunningActions(), c.actions);
        if (c.actions == 1 || c.actions == 0) {
            // Half of the 1.6 s breath reaches the peak, 1.1 times the scale on the moving axis;
            // the second half returns to the plain scale.
            stepSeconds(0.8);
            EXPECT_NEAR(picture->getScaleX(), c.peakX * s, 0.01f);
            EXPECT_NEAR(picture->getScaleY(), c.peakY * s, 0.01f);
            stepSeconds(0.8);
            EXPECT_NEAR(picture->getScaleX(), s, 0.01f);
            EXPECT_NEAR(picture->getScaleY(), s, 0.01f);
        }
        hamster->removeFromParent();
    }
}

} // namespace
} // namespace hamcam::test
