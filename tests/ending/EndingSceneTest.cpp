/*
 * Runs the whole ending frame by frame and checks when things happen rather than how they look.
 * play() enters the scene and calls record() once a frame, which notes in a Timeline the first
 * frame where a hamster, panel, wiggle or flag is seen. expectSequence() then holds those frames
 * against the tables of rest positions and panel times. Further tests check the wiggle action by
 * itself and follow the game through the staff roll to the home screen.
 */
#include "ending/EndingScene.h"

#include "engine/Action.h"

#include "data/EndingTag.h"
#include "ending/EndingHamsterAddBridgeData.h"
#include "ending/EndingHamsterContent.h"
#include "ending/EndingPanelAddBridgeData.h"
#include "ending/EndingPanelContent.h"
#include "game/GameScene.h"
#include "staffroll/StaffRollScene.h"
#include "support/GameScreenFixture.h"

#include <array>
#include <cmath>
#include <string>

namespace hamcam::test {
namespace {

using data::EndingTag;
using ending::EndingHamsterAddBridgeData;
using ending::EndingHamsterContent;
using ending::EndingPanelAddBridgeData;
using ending::EndingPanelContent;

constexpr int kHamsters = EndingHamsterAddBridgeData::CREATE_NUM;
constexpr int kPanels = EndingPanelAddBridgeData::CREATE_NUM;
constexpr int kNone = -1;
// Frames a key request may take to be answered (the factory may step before or after the
// content that set it).
constexpr int kSlack = 2;

// Where each hamster comes to rest on the 640 x 960 screen, and which panel makes it wiggle.
struct HamsterRow {
    engine::Vec2 rest;
    // Panel index, counted from 0. The last two hamsters do not wiggle in order of arrival:
    // hamster 3 waits for panel 5, hamster 4 for panel 4. Panels 0 and 6 have no hamster.
    int wigglePanel;
};
constexpr std::array<HamsterRow, kHamsters> kHamsterRows{{
    {{120, 840}, 1},
    {{520, 840}, 2},
    {{520, 320}, 3},
    {{120, 320}, 5},
    {{320, 200}, 4},
}};
// Entry p is how long panel p stays up, so it is the gap from shown[p] to shown[p + 1], and for
// the last panel the gap to the staff roll. The first six add up to 18.2 s and the last adds 5.0,
// which gives the 23.2 s checked in expectSequence().
constexpr std::array<double, kPanels> kPanelSeconds{3.2, 3.0, 2.8, 3.6, 2.8, 2.8, 5.0};

// What happened in which frame of the ending, counted from its first frame of play.
struct Timeline {
    // The lists must grow with CREATE_NUM: an entry left out would start at 0, which reads as
    // "seen in frame 0" instead of kNone.
    std::array<int, kHamsters> created{kNone, kNone, kNone, kNone, kNone};
    std::array<int, kHamsters> arrived{kNone, kNone, kNone, kNone, kNone};
    std::array<engine::Vec2, kHamsters> arrivedAt{};
    std::array<int, kHamsters> firstWiggle{kNone, kNone, kNone, kNone, kNone};
    std::array<int, kPanels> shown{kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    int mostPanelsAtOnce = 0;
    int endSeen = kNone;
    int staffRoll = kNone;
};

class EndingSceneTest : public GameScreenFixture {
protected:
    // Plays the ending from its first frame of play until it hands over to the staff roll.
    Timeline play() {
        Timeline t;
        enter(SceneId::SCENE_ENDING, State::FLOW_ENDING_START);
        engine::Node* layer = runningLayer();
        EXPECT_NE(dynamic_cast<ending::EndingScene*>(layer), nullptr);
        // Holds the layer through the loop, because record() still reads its managers through
        // plain pointers in the frame where the game moves on.
        engine::RefPtr<engine::Node> keep(layer);
        auto* hamsters = childByTag<engine::Node>(layer, EndingTag::ENDING_CLASS_HAMSTER_MANAGER);
        auto* panels = childByTag<engine::Node>(layer, EndingTag::ENDING_CLASS_PANEL_MANAGER);
        if (hamsters == nullptr || panels == nullptr) {
            // A fatal ASSERT needs a function returning void, so the failure is added by hand and
            // the empty timeline goes back to the caller.
            ADD_FAILURE() << "the ending has no managers";
            return t;
        }
        // Five slides of 0.8 s and 23.2 s of panels take about 27.2 s, so 60 s is ample. If it
        // runs out, staffRoll stays kNone and expectSequence() reports that.
        for (int frame = 0; frame < HeadlessEngine::framesIn(60); ++frame) {
            // Recorded before the state is looked at, so the frame of the hand-over is in the
            // timeline too; endSeen can equal staffRoll only because of this order.
            record(t, frame, hamsters, panels);
            if (state() != State::FLOW_ENDING_START) {
                t.staffRoll = frame;
                break;
            }
            step();
        }
        return t;
    }

    static void record(Timeline& t, int frame, engine::Node* hamsters, engine::Node* panels) {
        for (int i = 0; i < kHamsters; ++i) {
            auto* h =
                childByTag<EndingHamsterContent>(hamsters, EndingTag::ENDING_CLASS_HAMSTER + i);
            if (h == nullptr) {
                continue;
            }
            if (t.created[i] == kNone) {
                t.created[i] = frame;
            }
            if (t.arrived[i] == kNone && h->isArrived()) {
                t.arrived[i] = frame;
                t.arrivedAt[i] = h->getPosition();
            }
            // The picture inside the hamster turns, not the hamster node, so the first rotation
            // other than 0 marks the start of the wiggle.
            if (t.firstWiggle[i] == kNone && h->getContentImage() != nullptr &&
                h->getContentImage()->getRotation() != 0.0f) {
                t.firstWiggle[i] = frame;
            }
        }
        int showing = 0;
        for (engine::Node* child : panels->getChildren()) {
            if (auto* p = dynamic_cast<EndingPanelContent*>(child)) {
                ++showing;
                if (p->getIndex() >= 0 && p->getIndex() < kPanels &&
                    t.shown[p->getIndex()] == kNone) {
                    t.shown[p->getIndex()] = frame;
                }
            }
        }
        t.mostPanelsAtOnce = std::max(t.mostPanelsAtOnce, showing);
        if (t.endSeen == kNone && store().getBool(DataKey::DATAKEY_BOOL_ENDING_END)) {
            t.endSeen = frame;
        }
    }

    // An ASSERT that fails in here ends this check alone; the calling test carries on with its
    // next line.
    static void expectSequence(const Timeline& t) {
        // The hamsters: each slides in for 0.8 s, the next starts when it has arrived.
        for (int i = 0; i < kHamsters; ++i) {
            SCOPED_TRACE("hamster " + std::to_string(i));
            ASSERT_NE(t.created[i], kNone);
            ASSERT_NE(t.arrived[i], kNone);
            EXPECT_NEAR(t.arrived[i] - t.created[i], HeadlessEngine::framesIn(0.8), kSlack);
            EXPECT_NEAR(t.arrivedAt[i].x, kHamsterRows[i].rest.x, 0.5f);
            EXPECT_NEAR(t.arrivedAt[i].y, kHamsterRows[i].rest.y, 0.5f);
            if (i > 0) {
                EXPECT_GE(t.created[i], t.arrived[i - 1])
                    << "started before the one before arrived";
                EXPECT_LE(t.created[i], t.arrived[i - 1] + kSlack);
            }
        }
        // The panels: one at a time, the first after the last hamster, each for its own time.
        EXPECT_EQ(t.mostPanelsAtOnce, 1);
        ASSERT_NE(t.shown[0], kNone);
        EXPECT_GE(t.shown[0], t.arrived[kHamsters - 1]) << "a panel before the hamsters were in";
        EXPECT_LE(t.shown[0], t.arrived[kHamsters - 1] + kSlack);
        for (int p = 1; p < kPanels; ++p) {
            SCOPED_TRACE("panel " + std::to_string(p));
            ASSERT_NE(t.shown[p], kNone);
            EXPECT_NEAR(t.shown[p] - t.shown[p - 1], HeadlessEngine::framesIn(kPanelSeconds[p - 1]),
                        kSlack);
        }
        ASSERT_NE(t.staffRoll, kNone) << "the staff roll never started";
        EXPECT_NEAR(t.staffRoll - t.shown[kPanels - 1],
                    HeadlessEngine::framesIn(kPanelSeconds[kPanels - 1]), kSlack);
        // Each panel may be off by kSlack and the errors can add up, so the total is allowed 2 * 7
        // = 14 frames.
        EXPECT_NEAR(t.staffRoll - t.shown[0], HeadlessEngine::framesIn(23.2), kSlack * kPanels);
        // Seen only once the last panel's time is up, in the frame the staff roll starts.
        EXPECT_EQ(t.endSeen, t.staffRoll);
        // Each hamster wiggles first while the panel that tells of it is up.
        for (int i = 0; i < kHamsters; ++i) {
            SCOPED_TRACE("hamster " + std::to_string(i));
            const int panel = kHamsterRows[i].wigglePanel;
            ASSERT_NE(t.firstWiggle[i], kNone) << "never wiggled";
            EXPECT_GE(t.firstWiggle[i], t.shown[panel]);
            EXPECT_LE(t.firstWiggle[i], t.shown[panel] + kSlack);
        }
    }
};

TEST_F(EndingSceneTest, HamstersOneAfterAnotherThenSevenPanelsThenTheEndingIsSeen) {
    // Were the flag already set, record() would put endSeen at frame 0 and the comparison with
    // staffRoll would fail.
    ASSERT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_ENDING_END));
    expectSequence(play());
    EXPECT_EQ(state(), State::FLOW_STAFFROLL_CREATE_CLASS);
}

TEST_F(EndingSceneTest, APanelRequestLeftFromBeforeWaitsForTheHamsters) {
    // Set before play() enters the scene; the first panel must still not show before the last
    // hamster has arrived.
    store().setBool(DataKey::DATAKEY_BOOL_ENDING_PANEL, true);
    expectSequence(play());
}

TEST_F(EndingSceneTest, AWiggleLastsWholeCyclesCoveringItsPanel) {
    struct Case {
        float seconds;
        int cycles;
    };
    // The time is rounded up to whole cycles of 0.8 s, with at least one: 3.0 / 0.8 = 3.75 gives 4
    // cycles, 3.6 / 0.8 = 4.5 gives 5, and 0 still gives 1.
    for (const Case& c : {Case{3.2f, 4}, Case{3.0f, 4}, Case{2.8f, 4}, Case{3.6f, 5}, Case{0.8f, 1},
                          Case{0.0f, 1}}) {
        engine::RefPtr<engine::Action> action(EndingHamsterContent::createRotateAction(c.seconds));
        auto* timed = dynamic_cast<engine::FiniteTimeAction*>(action.get());
        ASSERT_NE(timed, nullptr);
        EXPECT_NEAR(timed->getDuration(), 0.8f * static_cast<float>(c.cycles), 1e-4f) << c.seconds;
    }
}

TEST_F(EndingSceneTest, TheStaffRollFollowsAndLeadsHomeWithTheEndingSeen) {
    Timeline t = play();
    ASSERT_NE(t.staffRoll, kNone);
    ASSERT_TRUE(stepUntilState(State::FLOW_STAFFROLL_START, HeadlessEngine::framesIn(1)));
    EXPECT_NE(runningLayerAs<staffroll::StaffRollScene>(), nullptr);
    ASSERT_TRUE(stepUntilState(State::FLOW_GAME_CREATE_CLASS, HeadlessEngine::framesIn(15)));
    ASSERT_TRUE(stepUntilState(State::FLOW_GAME_START, HeadlessEngine::framesIn(2)));
    EXPECT_NE(runningLayerAs<game::GameScene>(), nullptr);
    EXPECT_TRUE(store().getBool(DataKey::DATAKEY_BOOL_ENDING_END));
}

} // namespace
} // namespace hamcam::test
