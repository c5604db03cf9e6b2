#include "starstory/FireStarContent.h"
#include "starstory/FireStarContent2.h"
#include "starstory/StarFireEffectLine.h"
#include "starstory/StarFireLineShineEffect2Factory.h"
#include "starstory/StarFireLineShineEffectFactory.h"
#include "starstory/StarLabBack.h"
#include "starstory/StarStoryFixture.h"
#include "starstory/StarStoryStarSprite.h"
#include <cmath>

#include "engine/Sprite.h"

#include <vector>

namespace hamcam::test {
namespace {

using starstory::FireStarContent;
using starstory2::FireStarContent2;

class StarStoryLaunchTest : public StarStoryFixture {
protected:
    // Every stored value as "key=value", but the play time, which the framework's timer
    // saves at every scene switch.
    static std::vector<std::string> storedGameState() {
        std::vector<std::string> out;
        for (const auto& entry : store().entries()) {
            if (entry.key != data::CommonDataKey::DATAKEY_FLOAT_PLAY_TIME) {
                out.push_back(entry.key + "=" + entry.value);
            }
        }
        return out;
    }
    int soundCount(const std::string& name) const {
        int n = 0;
        for (const std::string& line : log().lines()) {
            n += line == "Sound Play : " + name + ".ogg" ? 1 : 0;
        }
        return n;
    }
};

// Story 1 from the laboratory to the hand-over: the star charges 101 times with the charging
// sound never closer than 0.2 s, is launched off the top, the trail fills and throws its 100
// sparkles, and story 2 follows by itself.
TEST_F(StarStoryLaunchTest, StoryOneChargesLaunchesAndHandsOverToStoryTwo) {
    growStar(12, 0, 2, 2, 0);
    enter(SceneId::SCENE_STARSTORY, State::FLOW_STARSTORY_START);
    auto* fire = actor<FireStarContent>(Tag::STARSTORY_CLASS_CONTENT_FIRE);
    auto* lab = actor<starstory::StarLabBack>(Tag::STARSTORY_CLASS_BACK_LAB);
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(lab, nullptr);
    ASSERT_NE(fire->getStar(), nullptr);
    EXPECT_FLOAT_EQ(fire->getStar()->getScale(), starstory::STAR_STORY_SCALE);
    EXPECT_TRUE(log().contains("PLAY NAME: bgm_starstory"));

    // Nothing moves while the laboratory fades.
    stepSeconds(3.0);
    EXPECT_FALSE(lab->isConfirmEnd(starstory::StarLabBack::CONFIRM_FADE_END));
    EXPECT_EQ(fire->getJitterCount(), 0);
    ASSERT_TRUE(
        stepUntil([&] { return lab->isConfirmEnd(starstory::StarLabBack::CONFIRM_FADE_END); }, 30));

    std::vector<int> soundFrames;
    int frame = 0;
    while (!fire->isLaunched() && frame < 400) {
        const int before = soundCount("sound_fire_ready");
        step();
        ++frame;
        if (soundCount("sound_fire_ready") > before) {
            soundFrames.push_back(frame);
        }
        const engine::Vec2 p = fire->getStar()->getPosition();
        if (!fire->isLaunched()) {
            EXPECT_LE(std::hypot(p.x - 320, p.y - 480), FireStarContent::VIBE_RADIUS + 1e-3f);
        }
    }
    ASSERT_TRUE(fire->isLaunched());
    EXPECT_EQ(fire->getJitterCount(), FireStarContent::VIBE_COUNT + 1);
    ASSERT_GE(soundFrames.size(), 5u);
    for (std::size_t i = 1; i < soundFrames.size(); ++i) {
        EXPECT_GE(soundFrames[i] - soundFrames[i - 1], 12) << "charging sounds 0.2 s apart";
    }
    EXPECT_EQ(soundCount("sound_fire"), 1);

    auto* line = actor<starstory::StarFireEffectLine>(Tag::STARSTORY_CLASS_EFFECT_LINE);
    auto* sparks = actor<starstory::StarFireLineShineEffectFactory>(
        Tag::STARSTORY_CLASS_EFFECT_SHINE_FIRELINE);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(sparks, nullptr);
    ASSERT_TRUE(stepUntil(
        [&] { return line->isConfirmEnd(starstory::StarFireEffectLine::CONFIRM_LINE_END); }, 30));
    EXPECT_FLOAT_EQ(line->getPercent(), 100.0f);
    step(2);
    EXPECT_EQ(sparks->getCreatedCount(), starstory::StarFireLineShineEffectFactory::CREATE_COUNT);

    // The trail waits, fades and waits again (3 s) before story 2.
    stepSeconds(2.9);
    EXPECT_FLOAT_EQ(fire->getStar()->getPositionY(), 960.0f + 100.0f);
    EXPECT_EQ(changer()->getSceneKind(), SceneId::SCENE_STARSTORY);
    ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY2_START, 60));
    EXPECT_TRUE(line->isConfirmEnd(starstory::StarFireEffectLine::CONFIRM_FADE_END));
}

// Story 2 flies the star from below the centre to above the screen at full size, throws its
// sparkles smaller the lower the star is, and hands over to story 3 by itself.
TEST_F(StarStoryLaunchTest, StoryTwoFliesTheStarAndHandsOverToStoryThree) {
    growStar(7, 3, 3, 2, 0);
    enter(SceneId::SCENE_STARSTORY2, State::FLOW_STARSTORY2_START);
    auto* fire = actor<FireStarContent2>(Tag::STARSTORY2_CLASS_CONTENT_FIRE);
    auto* sparks = actor<starstory2::StarFireLineShineEffect2Factory>(
        Tag::STARSTORY2_CLASS_EFFECT_SHINE_FIRELINE);
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(sparks, nullptr);
    ASSERT_NE(fire->getStar(), nullptr);
    EXPECT_LT(fire->getStar()->getScale(), 0.05f);
    EXPECT_NEAR(fire->getStar()->getPositionY(), 280.0f, 5.0f);
    EXPECT_EQ(soundCount("sound_fire"), 1);

    // Each burst is 20 sparkles at the star, scaled by its height over the screen's.
    step();
    const auto& children = sparks->getChildren();
    ASSERT_EQ(children.size(), 20u);
    const float y = fire->getStar()->getPositionY();
    for (engine::Node* spark : children) {
        EXPECT_NEAR(spark->getScale(), y / 960.0f, 0.02f);
    }

    stepSeconds(2.7);
    EXPECT_FLOAT_EQ(fire->getStar()->getScale(), starstory::STAR_STORY_SCALE);
    EXPECT_FLOAT_EQ(fire->getStar()->getPositionY(), 960.0f + 300.0f);
    EXPECT_EQ(changer()->getSceneKind(), SceneId::SCENE_STARSTORY2);
    ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY3_START, 90));
}

// Stories 1 and 2 show the stored star and write nothing: a player who leaves meets them again.
// A store without a valid star draws no placeholder picture and the stories still go on.
TEST_F(StarStoryLaunchTest, StoriesOneAndTwoShowTheStoredStarAndWriteNothing) {
    struct Case {
        int star;
        bool drawn;
    };
    for (const Case c :
         {Case{1, true}, Case{30, true}, Case{-999, false}, Case{0, false}, Case{31, false}}) {
        SCOPED_TRACE(c.star);
        growStar(5, 2, 3, 2, 10);
        store().setInt(DataKey::DATAKEY_INT_GROW_STAR, c.star);
        markLog();
        const auto before = storedGameState();
        enter(SceneId::SCENE_STARSTORY, State::FLOW_STARSTORY_START);
        auto* fire = actor<FireStarContent>(Tag::STARSTORY_CLASS_CONTENT_FIRE);
        ASSERT_NE(fire, nullptr);
        EXPECT_EQ(fire->getStar() != nullptr, c.drawn);
        ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY2_START, 60 * 12));
        auto* fire2 = actor<FireStarContent2>(Tag::STARSTORY2_CLASS_CONTENT_FIRE);
        ASSERT_NE(fire2, nullptr);
        EXPECT_EQ(fire2->getStar() != nullptr, c.drawn);
        ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY3_START, 60 * 6));
        EXPECT_EQ(storedGameState(), before);
        EXPECT_FALSE(loggedSinceMark("not found"));
    }
}

} // namespace
} // namespace hamcam::test
