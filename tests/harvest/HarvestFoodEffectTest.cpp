/*
 * Checks the food pictures that bounce in the harvest result, and their still form in the album. A
 * small stage scene supplies the creators, the dispatchers and the manager; a test hands a food's
 * save key and a sound to one dispatcher, which adds an effect under the manager or, in the album
 * view, under the view panel. The global state decides what happens: in the harvest an effect is
 * created hidden in the choice state, then shows, bounces and sounds in the start state. Harvest
 * tests therefore set the state, dispatch, change the state and then step frames.
 */
#include "base/BaseScene.h"
#include "data/AlbumTag.h"
#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"
#include "data/SoundData.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "harvest/HarvestCreator.h"
#include "harvest/HarvestEffectCreator.h"
#include "harvest/HarvestTestFixture.h"
#include "harvest/effects/BaseHamsterEffect.h"
#include "harvest/effects/BaseMoveEffect.h"
#include "harvest/effects/HarvestBlackEffectCreator.h"
#include "harvest/effects/HarvestCanbelEffectCreator.h"
#include "harvest/effects/HarvestDjungaEffectCreator.h"
#include "harvest/effects/HarvestGoldenEffectCreator.h"
#include "harvest/effects/HarvestRoboroEffectCreator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

using data::HarvestEffectTag;
using data::HarvestTag;
using data::State;

// The parts of the harvest the food effects meet: the five kind creators, the five dispatchers
// and the hamster manager; settled in the choice state, and able to stand in for the album with
// a view panel.
class EffectStageScene : public BaseScene {
public:
    static EffectStageScene* create() { return engine::createAutoreleased<EffectStageScene>(); }
    bool init() override {
        if (!BaseScene::init()) {
            return false;
        }
        // SetUp puts the state at the first of these before the scene runs; a single step must
        // then carry it through loading to the choice state, where dispatchers accept food.
        addInitPrepareState(State::FLOW_HARVEST_CREATE_CLASS);
        addInitLoadState(State::FLOW_HARVEST_LOAD);
        addInitFinishState(State::FLOW_HARVEST_CHOISE);
        return true;
    }
    void createClasses() override {
        add(harvest::HarvestCanbelEffectCreator::create());
        add(harvest::HarvestGoldenEffectCreator::create());
        add(harvest::HarvestBlackEffectCreator::create());
        add(harvest::HarvestRoboroEffectCreator::create());
        add(harvest::HarvestDjungaEffectCreator::create());
        auto* creator = harvest::HarvestCreator::create();
        add(creator);
        add(creator->createActor(HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER), State::VIEW_BACK);
        auto* effects = harvest::HarvestEffectCreator::create();
        add(effects);
        // Relies on the tags of the other three dispatchers lying between golden and black without
        // gaps or strangers; renumbering them would change what gets created.
        for (int tag = HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_GOLDEN;
             tag <= HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_BLACK; ++tag) {
            add(effects->createActor(tag), State::VIEW_BACK);
        }
    }

private:
    // Nodes go in under their own tag, which is how actor() finds them later. A node that was not
    // created is skipped, and a missing dispatcher then shows as a failure in dispatch.
    void add(engine::Node* node, int z = State::VIEW_MOST_BACK) {
        if (node != nullptr) {
            addChild(node, z, node->getTag());
        }
    }
};

// One food: its dispatcher, its effect tag, where its pictures stand (relative to the display
// centre), how long the second waits and how long one bounce takes.
struct FoodEffect {
    const char* saveKey;
    int dispatcher;
    int tag;
    engine::Vec2 p0;
    // Empty for a food with one picture; delay then has no use and is 0.
    std::optional<engine::Vec2> p1;
    float delay;
    float cycle;
};

// Length of a full bounce, rest included. Two foods in the table differ: sweetpotatofries with
// 1.285 and acorn with 0.835.
constexpr float kStd = 1.6f;
// The dispatcher in a row must match the kind that starts the save key, since a dispatcher creates
// nothing for another kind's food.
constexpr int G = HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_GOLDEN;
constexpr int D = HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_DJUNGA;
constexpr int R = HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_ROBORO;
constexpr int C = HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_CANBEL;
constexpr int B = HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_BLACK;
using V = engine::Vec2;

const std::vector<FoodEffect>& foodEffects() {
    // Built at the first call and kept for the rest of the run. Rows are filled in by position, so
    // a new field in FoodEffect has to go in the same place here. An empty brace pair leaves p1
    // without a value.
    static const std::vector<FoodEffect> table = {
        {"djunga_mitarashi", D, HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_MITARASHI,
         V(220, 100), V(-220, -50), 0.8f, kStd},
        {"djunga_okonomi",
         D,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_OKONOMI,
         V(150, 100),
         {},
         0,
         kStd},
        {"djunga_takoyaki", D, HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_TAKOYAKI, V(220, 100),
         V(-150, -80), 0.8f, kStd},
        {"djunga_chocodonuts",
         D,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_CHOCODONUTS,
         V(220, 100),
         {},
         0,
         kStd},
        {"djunga_donuts",
         D,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_DONUTS,
         V(220, 100),
         {},
         0,
         kStd},
        {"djunga_sweetpotatofries", D,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_SWEETPOTATOFRIES, V(220, 100), V(-220, -20),
         0.4f, 1.285f},
        {"djunga_pizza", D, HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_PIZZA, V(220, 100),
         V(-220, -50), 0.8f, kStd},
        {"golden_sweetpotate",
         G,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_SWEETPOTATE,
         V(220, 100),
         {},
         0,
         kStd},
        {"golden_radish",
         G,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_RADISH,
         V(150, 100),
         {},
         0,
         kStd},
        {"golden_watermelon", G, HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_WATERMELON,
         V(220, 100), V(-150, -70), 0.8f, kStd},
        {"golden_bread",
         G,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_BREAD,
         V(150, 100),
         {},
         0,
         kStd},
        {"golden_apple",
         G,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_APPLE,
         V(-220, 50),
         {},
         0,
         kStd},
        {"golden_karaagebento",
         G,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_KARAAGEBENTO,
         V(-220, 100),
         {},
         0,
         kStd},
        {"golden_icecream",
         G,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_ICECREAM,
         V(150, 50),
         {},
         0,
         kStd},
        {"golden_steamedbun",
         G,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_STEAMEDBUN,
         V(220, 0),
         {},
         0,
         kStd},
        {"roboro_corn",
         R,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CORN,
         V(220, 100),
         {},
         0,
         kStd},
        {"roboro_candy", R, HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CANDY, V(220, 100),
         V(-220, -50), 0.8f, kStd},
        {"roboro_hakataramen",
         R,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_HAKATARAMEN,
         V(-220, 0),
         {},
         0,
         kStd},
        {"roboro_frenchbread",
         R,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_FRENCHBREAD,
         V(150, 100),
         {},
         0,
         kStd},
        {"roboro_kintarocandy",
         R,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_KINTAROCANDY,
         V(150, 0),
         {},
         0,
         kStd},
        {"roboro_cherry",
         R,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CHERRY,
         V(220, 100),
         {},
         0,
         kStd},
        {"roboro_natto",
         R,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_NATTO,
         V(-220, 0),
         {},
         0,
         kStd},
        {"roboro_gyudon", R, HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_GYUDON, V(220, 100),
         V(-220, -70), 0.8f, kStd},
        {"roboro_sanukiudon",
         R,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_SANUKIUDON,
         V(-220, 0),
         {},
         0,
         kStd},
        {"roboro_breadcake",
         R,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_BREADCAKE,
         V(-220, 0),
         {},
         0,
         kStd},
        {"canbel_churro",
         C,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_CHURRO,
         V(150, 100),
         {},
         0,
         kStd},
        {"canbel_yatsuhashi",
         C,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_YATSUHASHI,
         V(220, 40),
         {},
         0,
         kStd},
        {"canbel_ikageso",
         C,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_IKAGESO,
         V(220, 80),
         {},
         0,
         kStd},
        {"canbel_clubarm",
         C,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_CLUBARM,
         V(220, 100),
         {},
         0,
         kStd},
        {"canbel_acorn", C, HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_ACORN, V(220, 100),
         V(-220, 0), 0.4f, 0.835f},
        {"canbel_strawberry",
         C,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_STRAWBERRY,
         V(-220, 100),
         {},
         0,
         kStd},
        {"black_ago", B, HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_AGO, V(220, 30), {}, 0, kStd},
        {"black_gyutan", B, HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_GYUTAN, V(220, 100),
         V(-220, -60), 0.8f, kStd},
        {"black_doteyaki",
         B,
         HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_DOTEYAKI,
         V(220, 0),
         {},
         0,
         kStd},
    };
    return table;
}

class HarvestFoodEffectTest : public HarvestTestFixture {
protected:
    // Thousands of frames of timing: nothing needs drawing.
    HeadlessEngine::Options options() const override {
        HeadlessEngine::Options logicOnly;
        logicOnly.withRenderer = false;
        return logicOnly;
    }

    void SetUp() override {
        HarvestTestFixture::SetUp();
        // Must come before runScene, because the stage's chain of states starts here. If the chain
        // does not end in the choice state, the fatal check below keeps the test body from
        // running.
        setState(State::FLOW_HARVEST_CREATE_CLASS);
        runScene(BaseScene::createScene(EffectStageScene::create()));
        step();
        ASSERT_EQ(state(), State::FLOW_HARVEST_CHOISE);
    }

    static engine::Node* manager() {
        return actor<engine::Node>(HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER);
    }

    // Looks at direct children alone and skips nodes of other types, so other parts under the same
    // parent do not count. The pointers are borrowed from the parent; use none of them after
    // removeFromParent.
    static std::vector<harvest::BaseMoveEffect*> effectsIn(engine::Node* parent) {
        std::vector<harvest::BaseMoveEffect*> effects;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* effect = dynamic_cast<harvest::BaseMoveEffect*>(child)) {
                effects.push_back(effect);
            }
        }
        return effects;
    }

    // A fatal check leaves this helper and not the calling test, so callers look at the result
    // themselves, for example through the number of effects.
    static void dispatch(int dispatcher, const std::string& saveKey, const std::string& sound) {
        auto* effect = actor<harvest::BaseHamsterEffect>(dispatcher);
        ASSERT_NE(effect, nullptr);
        effect->choiceEffect(saveKey, sound);
    }

    // Seconds into the result at which the food's sound was played, over `seconds`.
    std::vector<float> soundTimes(const std::string& sound, float seconds) {
        std::vector<float> times;
        audio().clearPlayedEffects();
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int frame = 0; frame < frames; ++frame) {
            step();
            for (const std::string& played : audio().playedEffects()) {
                EXPECT_NE(played.find(sound), std::string::npos) << played;
                // The first step has index 0, so a sound played in it counts as 0 s and one in the
                // 97th step as 96 / 60 = 1.6 s.
                times.push_back(frame / 60.0f);
            }
            // Cleared after each frame, so a sound is counted once, in the frame that played it.
            audio().clearPlayedEffects();
        }
        return times;
    }
};

// Every food has its own picture; in the harvest it bounces with the sound at the start of each
// stretch, the second picture one tail delay behind the first, each sounding on its own stretch.
TEST_F(HarvestFoodEffectTest, EachFoodBouncesItsPicturesInTimeWithItsSound) {
    const std::string sound = data::SoundData::SOUND_FOOD_PAMU;
    for (const FoodEffect& food : foodEffects()) {
        SCOPED_TRACE(food.saveKey);
        // The round before ended in the start state, in which dispatchers create nothing, so the
        // choice state has to return first.
        setState(State::FLOW_HARVEST_CHOISE);
        dispatch(food.dispatcher, food.saveKey, sound);
        std::vector<harvest::BaseMoveEffect*> effects = effectsIn(manager());
        ASSERT_EQ(effects.size(), 1u);
        harvest::BaseMoveEffect* effect = effects.front();
        EXPECT_EQ(effect->getTag(), food.tag);
        EXPECT_FALSE(effect->isVisible()) << "hidden until the result shows";
        EXPECT_EQ(effect->getPosition(), V(320, 480));
        const int pictures = food.p1 ? 2 : 1;
        ASSERT_EQ(effect->getEffectImageCount(), pictures);
        for (int i = 0; i < pictures; ++i) {
            engine::Texture2D* texture = effect->getEffectImage(i)->getTexture();
            ASSERT_NE(texture, nullptr);
            // Searched for, not compared whole, so a folder in front of the name is accepted.
            EXPECT_NE(texture->getName().find(std::string("effect_sound_") + food.saveKey + ".png"),
                      std::string::npos)
                << texture->getName();
        }

        // Sounds are timed from this change of state, so no frame may run between it and
        // soundTimes.
        setState(State::FLOW_HARVEST_START);
        // Ends 0.2 s after the third bounce begins. The second picture would sound for the third
        // time 0.4 or 0.8 s after that moment, so that sound stays out.
        std::vector<float> times = soundTimes(sound, 2 * food.cycle + 0.2f);
        EXPECT_TRUE(effect->isVisible());
        EXPECT_EQ(effect->getEffectImage(0)->getPosition(), food.p0);
        std::vector<float> expected = {0, food.cycle, 2 * food.cycle};
        if (food.p1) {
            EXPECT_EQ(effect->getEffectImage(1)->getPosition(), *food.p1);
            // In time order because the delay is shorter than the cycle. The acorn gives 0, 0.4,
            // 0.835, 1.235 and 1.67 s.
            expected = {0, food.delay, food.cycle, food.cycle + food.delay, 2 * food.cycle};
        }
        ASSERT_EQ(times.size(), expected.size());
        for (std::size_t i = 0; i < times.size(); ++i) {
            // One and a half frames, 0.025 s, since sounds fall on whole frames and the lengths
            // need not: 0.835 s is 50.1 frames.
            EXPECT_NEAR(times[i], expected[i], 1.5f / 60) << "sound " << i;
        }
        // Leaves the manager empty for the next food, whose check expects a single effect.
        effect->removeFromParent();
        step();
    }
}

TEST_F(HarvestFoodEffectTest, TheBounceStretchesUpSquashesReboundsAndRests) {
    // A food with one picture and the standard 1.6 s bounce, so there is no second picture to tell
    // apart.
    dispatch(D, "djunga_okonomi", data::SoundData::SOUND_FOOD_KAJIRU);
    setState(State::FLOW_HARVEST_START);
    step();
    engine::Sprite* picture = effectsIn(manager()).front()->getEffectImage(0);
    // One scale per frame over the first cycle and a little of the next.
    std::vector<float> scales;
    // 110 frames reach 1.83 s, past the start of the second bounce at 1.6 s, or frame 96.
    for (int frame = 0; frame < 110; ++frame) {
        step();
        scales.push_back(picture->getScaleY());
        EXPECT_FLOAT_EQ(picture->getScaleX(), 1.0f) << "frame " << frame;
    }
    // Cuts down to a whole frame: 0.82 s is 49.2 and reads entry 49. The highest time asked for,
    // 1.75 s, reads entry 105 of 110.
    auto at = [&](float seconds) { return scales[static_cast<std::size_t>(seconds * 60)]; };
    // Limited to the first 60 frames, so the second stretch from frame 96 on cannot be taken for
    // the peak.
    const auto peak = std::max_element(scales.begin(), scales.begin() + 60);
    EXPECT_NEAR(*peak, 1.5f, 0.02f) << "the stretch";
    EXPECT_NEAR(peak - scales.begin(), 40, 1) << "reached after 0.675 s";
    // Searched from the peak onward, and the rebound from the squash onward, so the three extremes
    // must come in that order.
    const auto squash = std::min_element(peak, scales.begin() + 60);
    EXPECT_NEAR(*squash, 0.8f, 0.06f);
    EXPECT_GT(*std::max_element(squash, scales.begin() + 60), 1.04f) << "the rebound";
    for (float t = 0.82f; t < 1.58f; t += 1.0f / 60) {
        EXPECT_FLOAT_EQ(at(t), 1.0f) << "rests at " << t << " s";
    }
    EXPECT_GT(at(1.75f), 1.1f) << "the next stretch";
}

TEST_F(HarvestFoodEffectTest, OnlyTheSixFoodSoundsPlayAndTheBounceRunsRegardless) {
    const struct {
        std::string sound;
        bool plays;
    } cases[] = {{data::SoundData::SOUND_FOOD_KAJIRU, true},
                 {data::SoundData::SOUND_FOOD_MEN, true},
                 {data::SoundData::SOUND_FOOD_PAMU, true},
                 {data::SoundData::SOUND_FOOD_PERO, true},
                 {data::SoundData::SOUND_FOOD_PUYON, true},
                 {data::SoundData::SOUND_FOOD_SHRINK, true},
                 {data::SoundData::SOUND_BUTTON, false},
                 {"", false},
                 {"sound_food_pamu.ogg", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        setState(State::FLOW_HARVEST_CHOISE);
        dispatch(G, "golden_bread", c.sound);
        setState(State::FLOW_HARVEST_START);
        audio().clearPlayedEffects();
        // Three frames are far less than the 1.6 s to the next bounce, so one sound is the most
        // that should come.
        step(3);
        EXPECT_EQ(audio().playedEffects().size(), c.plays ? 1u : 0u);
        harvest::BaseMoveEffect* effect = effectsIn(manager()).front();
        // With the three frames this makes 0.65 s, just before the peak of 1.5 at 0.675 s, so the
        // picture is well stretched whether or not a sound played.
        stepSeconds(0.6);
        EXPECT_GT(effect->getEffectImage(0)->getScaleY(), 1.3f);
        effect->removeFromParent();
        step();
    }
}

TEST_F(HarvestFoodEffectTest, UnknownFoodsAndOtherStatesCreateNothing) {
    dispatch(G, "djunga_pizza", data::SoundData::SOUND_FOOD_PAMU); // another kind's food
    dispatch(B, "black_", data::SoundData::SOUND_FOOD_PAMU);
    dispatch(R, "", data::SoundData::SOUND_FOOD_PAMU);
    // SetUp left the choice state, in which a known food would be accepted, so the keys alone are
    // the reason for the refusal.
    EXPECT_TRUE(effectsIn(manager()).empty());
    for (int s : {State::FLOW_HARVEST_LOAD, State::FLOW_HARVEST_START, State::FLOW_GAME_START,
                  State::FLOW_ALBUM_START}) {
        setState(s);
        // Here the key is a valid one, so the state alone prevents the effect. The album is no
        // exception: its start state is refused, while its view state is accepted.
        dispatch(C, "canbel_acorn", data::SoundData::SOUND_FOOD_PAMU);
        EXPECT_TRUE(effectsIn(manager()).empty()) << "state " << s;
    }
}

// The album's food view shows the same picture, still and silent, in place on screen inside the
// view panel; opening another food replaces it, and a food without an effect still clears it.
TEST_F(HarvestFoodEffectTest, InTheAlbumViewTheEffectStandsStillSilentAndIsReplaced) {
    auto* panel = engine::Node::create();
    // Stands 20 points above the display centre, so an effect at the centre gets the panel
    // position (320 - 320, 480 - 500) = (0, -20).
    panel->setPosition(320, 500);
    // The dispatcher is not handed the panel; it has to find it through this tag in the running
    // layer.
    runningLayer()->addChild(panel, State::VIEW_FRONT, data::AlbumTag::ALBUM_CLASS_VIEW_PANEL);
    setState(State::FLOW_ALBUM_VIEW);
    audio().clearPlayedEffects();

    for (const char* key : {"roboro_gyudon", "roboro_natto"}) {
        dispatch(R, key, data::SoundData::SOUND_FOOD_MEN);
        step();
        int effects = 0;
        for (engine::Node* child : panel->getChildren()) {
            // In the album an effect carries this shared tag instead of its food's own, which lets
            // the next dispatch find and replace it whatever food it shows.
            effects += child->getTag() == harvest::BaseHamsterEffect::ALBUM_EFFECT_TAG ? 1 : 0;
        }
        EXPECT_EQ(effects, 1) << key;
    }
    auto* effect = dynamic_cast<harvest::BaseMoveEffect*>(
        panel->getChildByTag(harvest::BaseHamsterEffect::ALBUM_EFFECT_TAG));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getTag(), harvest::BaseHamsterEffect::ALBUM_EFFECT_TAG);
    EXPECT_EQ(effect->getPosition(), V(0, -20)) << "the display centre, seen from the panel";
    EXPECT_EQ(effect->getZOrder(), State::VIEW_CENTER);
    EXPECT_TRUE(effect->isVisible());
    EXPECT_TRUE(effect->getSound().empty());
    // Longer than a full 1.6 s bounce: a moving picture would be stretched again at 2 s, and a
    // sound would have played.
    stepSeconds(2);
    EXPECT_TRUE(audio().playedEffects().empty());
    EXPECT_FLOAT_EQ(effect->getEffectImage(0)->getScaleY(), 1.0f);

    dispatch(R, "not_a_food", data::SoundData::SOUND_FOOD_MEN);
    EXPECT_EQ(panel->getChildByTag(harvest::BaseHamsterEffect::ALBUM_EFFECT_TAG), nullptr);
    EXPECT_TRUE(effectsIn(manager()).empty()) << "nothing joins the harvest's manager";
}

} // namespace
} // namespace hamcam::test
