#include "data/GameTag.h"
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "game/FeverAnimationHamster.h"
#include "game/FeverEyecatch.h"
#include "support/GameScreenFixture.h"

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

using data::GameTag;

std::time_t at(const char* localTime) {
    bool ok = false;
    const std::time_t t = engine::clock::parseLocalDateTime(localTime, &ok);
    EXPECT_TRUE(ok) << localTime;
    return t;
}

// One picture change of the fever hamster: the frame (from the eyecatch's start) and the picture.
struct Change {
    int frame;
    std::string picture;
};

struct FeverCase {
    const char* name;
    bool feverBefore;    // a fever ran (and cached its dance) before the staff roll
    bool staffRoll;      // the staff roll ran before the fever watched
    const char* feverAt; // the fever hour watched
};

// The fever's dance keeps its own pictures and pace whatever the staff roll has played.
class FeverAfterStaffRollTest : public GameScreenFixture,
                                public ::testing::WithParamInterface<FeverCase> {
protected:
    void enterHome() { enter(SceneId::SCENE_GAME, State::FLOW_GAME_START); }

    void playStaffRoll() {
        enter(SceneId::SCENE_STAFFROLL, State::FLOW_STAFFROLL_START);
        ASSERT_TRUE(stepUntilState(State::FLOW_GAME_START, HeadlessEngine::framesIn(16)));
    }

    // Moves the clock to `localTime` on the home screen and records the fever hamster's pictures
    // for the 6 s of the eyecatch; then lets the eyecatch end.
    std::vector<Change> watchFever(const char* localTime) {
        std::vector<Change> changes;
        engine::clock::setFakeNow(at(localTime));
        EXPECT_TRUE(stepUntilState(State::FLOW_GAME_FEVER, HeadlessEngine::framesIn(2)))
            << "no fever at " << localTime;
        auto* eyecatch = actor<game::FeverEyecatch>(GameTag::GAME_CLASS_EYECATCH_FEVER);
        auto* hamster =
            childByTag<game::FeverAnimationHamster>(eyecatch, GameTag::GAME_CLASS_FEVER_ANIME);
        if (hamster == nullptr || hamster->getDanceImage() == nullptr) {
            ADD_FAILURE() << "no fever hamster";
            return changes;
        }
        for (int frame = 0; frame < HeadlessEngine::framesIn(game::FeverEyecatch::FEVER_MOVE_SEC +
                                                             game::FeverEyecatch::FEVER_VIEW_SEC);
             ++frame) {
            const std::string& name = hamster->getDanceImage()->getTexture()->getName();
            const std::string picture = name.substr(name.find_last_of('/') + 1);
            if (changes.empty() || changes.back().picture != picture) {
                changes.push_back({frame, picture});
            }
            step();
        }
        EXPECT_TRUE(stepUntilState(State::FLOW_GAME_START, HeadlessEngine::framesIn(2)));
        return changes;
    }
};

TEST_P(FeverAfterStaffRollTest, TheFeverHamsterDancesWithItsOwnPicturesAndPace) {
    const FeverCase& c = GetParam();
    enterHome();
    if (c.feverBefore) {
        watchFever("2024-04-01T12:00:00");
    }
    if (c.staffRoll) {
        playStaffRoll();
    }
    const std::vector<Change> changes = watchFever(c.feverAt);

    // Still during the sweep-in, then the two pictures in turn, 0.8 s each.
    const int pace = HeadlessEngine::framesIn(game::FeverEyecatch::FEVER_VIEW_SEC /
                                              game::FeverAnimationHamster::DANCE_LOOP_NUM);
    ASSERT_GE(changes.size(), 5u);
    EXPECT_EQ(changes[0].picture, "chara_fever_hamster0.png");
    for (std::size_t i = 1; i < changes.size(); ++i) {
        SCOPED_TRACE("change " + std::to_string(i) + " at frame " +
                     std::to_string(changes[i].frame));
        EXPECT_EQ(changes[i].picture,
                  i % 2 == 1 ? "chara_fever_hamster1.png" : "chara_fever_hamster0.png");
        const int expected = HeadlessEngine::framesIn(game::FeverEyecatch::FEVER_MOVE_SEC) +
                             pace * static_cast<int>(i);
        EXPECT_NEAR(changes[i].frame, expected, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, FeverAfterStaffRollTest,
    ::testing::Values(FeverCase{"FeverAlone", false, false, "2024-04-01T12:00:00"},
                      FeverCase{"StaffRollThenFever", false, true, "2024-04-01T12:00:00"},
                      FeverCase{"FeverStaffRollFever", true, true, "2024-04-01T20:00:00"}),
    [](const ::testing::TestParamInfo<FeverCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace hamcam::test
