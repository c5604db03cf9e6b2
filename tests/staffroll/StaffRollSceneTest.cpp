#include "staffroll/StaffRollScene.h"

#include "data/StaffRollTag.h"
#include "engine/Sprite.h"
#include "game/GameScene.h"
#include "staffroll/StaffRollHamsterAnimation.h"
#include "staffroll/StaffRollLabelContent.h"
#include "support/GameScreenFixture.h"

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

using data::StaffRollTag;
using staffroll::StaffRollHamsterAnimation;
using staffroll::StaffRollLabelContent;

constexpr int kCredits = StaffRollLabelContent::CREATE_NUM;
constexpr int kDances = StaffRollHamsterAnimation::CREATE_NUM;
constexpr int kNone = -1;
// The credits and the dance start as the scene is built, a frame or two before its play state.
constexpr int kSlack = 3;

// The picture file a sprite shows, without its folder.
std::string pictureOf(const engine::Sprite* sprite) {
    if (sprite == nullptr || sprite->getTexture() == nullptr) {
        return "";
    }
    const std::string& name = sprite->getTexture()->getName();
    return name.substr(name.find_last_of('/') + 1);
}

struct CreditTrack {
    int first = kNone;
    int fullFrames = 0; // frames at full opacity
};

struct DanceTrack {
    int first = kNone;
    int last = kNone;
    std::set<std::string> pictures;
    int pictureChanges = 0;
};

// The staff roll frame by frame, from its first frame of play until the home screen is asked for.
struct Roll {
    std::array<CreditTrack, kCredits> credits{};
    std::array<DanceTrack, kDances> dances{};
    int fadedOut = kNone; // the dancer's sprite fully transparent after the last dance
    int home = kNone;
    bool storeUnchanged = true;
};

class StaffRollSceneTest : public GameScreenFixture {
protected:
    Roll play() {
        Roll roll;
        enter(SceneId::SCENE_STAFFROLL, State::FLOW_STAFFROLL_START);
        engine::Node* layer = runningLayer();
        EXPECT_NE(dynamic_cast<staffroll::StaffRollScene*>(layer), nullptr);
        engine::RefPtr<engine::Node> keep(layer);
        auto* credits =
            childByTag<StaffRollLabelContent>(layer, StaffRollTag::STAFFROLL_CLASS_LABEL_CONTENT);
        auto* dancer = childByTag<StaffRollHamsterAnimation>(
            layer, StaffRollTag::STAFFROLL_CLASS_HAMSTER_ANIME);
        if (credits == nullptr || dancer == nullptr) {
            ADD_FAILURE() << "the staff roll has no credits or no dancer";
            return roll;
        }
        const std::vector<engine::SettingsStore::Entry> before = store().entries();
        std::string lastPicture;
        for (int frame = 0; frame < HeadlessEngine::framesIn(20); ++frame) {
            if (state() != State::FLOW_STAFFROLL_START) {
                roll.home = frame;
                break;
            }
            roll.storeUnchanged = roll.storeUnchanged && store().entries() == before;
            const int credit = credits->getLabelNum() - 1;
            if (credit >= 0 && credit < kCredits && credits->getLabelImage() != nullptr) {
                CreditTrack& c = roll.credits[static_cast<std::size_t>(credit)];
                if (c.first == kNone) {
                    c.first = frame;
                }
                c.fullFrames += credits->getLabelImage()->getOpacity() == 255 ? 1 : 0;
            }
            const int dance = dancer->getAnimeNum() - 1;
            engine::Sprite* sprite = dancer->getAnimeImage();
            if (dance >= 0 && dance < kDances && sprite != nullptr) {
                DanceTrack& d = roll.dances[static_cast<std::size_t>(dance)];
                const std::string picture = pictureOf(sprite);
                if (d.first == kNone) {
                    d.first = frame;
                } else if (picture != lastPicture && d.last == frame - 1) {
                    ++d.pictureChanges;
                }
                d.last = frame;
                d.pictures.insert(picture);
                lastPicture = picture;
                if (dance == kDances - 1 && roll.fadedOut == kNone && sprite->getOpacity() == 0) {
                    roll.fadedOut = frame;
                }
            }
            step();
        }
        return roll;
    }
};

TEST_F(StaffRollSceneTest, ThreeCreditsOverTwoDancesThenTheHomeScreen) {
    const Roll roll = play();
    const double cycle = StaffRollLabelContent::CYCLE_SEC;
    for (int n = 0; n < kCredits; ++n) {
        SCOPED_TRACE("credit " + std::to_string(n + 1));
        EXPECT_NEAR(roll.credits[n].first, HeadlessEngine::framesIn(cycle * n), kSlack);
        // 4 s fully shown between a fade-in and a fade-out of 0.3 s each.
        EXPECT_NEAR(roll.credits[n].fullFrames,
                    HeadlessEngine::framesIn(StaffRollLabelContent::VIEW_SEC), kSlack);
    }
    const std::array<std::set<std::string>, kDances> pictures{{
        {"anime_staffroll_1.png", "anime_staffroll_2.png"},
        {"anime_staffroll_2.png", "anime_staffroll_3.png"},
    }};
    for (int k = 0; k < kDances; ++k) {
        SCOPED_TRACE("dance " + std::to_string(k + 1));
        const DanceTrack& d = roll.dances[k];
        EXPECT_EQ(d.pictures, pictures[k]);
        // Twelve passes over two pictures: 24 pictures shown, one credit long.
        EXPECT_NEAR(d.pictureChanges, 2 * StaffRollHamsterAnimation::DANCE_LOOP_NUM - 1, 1);
        EXPECT_NEAR(d.first, HeadlessEngine::framesIn(cycle * k), kSlack);
    }
    // The second dance ends with the second credit; its sprite fades out during the third.
    EXPECT_NEAR(roll.fadedOut,
                HeadlessEngine::framesIn(cycle * 2 + StaffRollHamsterAnimation::FADE_SEC), kSlack);
    // Home once the third credit has faded out, not when the dancer stops.
    EXPECT_NEAR(roll.home, HeadlessEngine::framesIn(cycle * kCredits), kSlack);
    EXPECT_TRUE(roll.storeUnchanged) << "the staff roll writes nothing";
    EXPECT_EQ(state(), State::FLOW_GAME_CREATE_CLASS);
    ASSERT_TRUE(stepUntilState(State::FLOW_GAME_START, HeadlessEngine::framesIn(2)));
    EXPECT_NE(runningLayerAs<game::GameScene>(), nullptr);
}

} // namespace
} // namespace hamcam::test
