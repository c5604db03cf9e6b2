#include "base/BaseCreator.h"
#include "support/GameScreenFixture.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using data::State;
using hamcam::test::GameScreenFixture;
using SceneId = data::ChangeSceneData;

// A tag no creator of any screen knows.
constexpr int kUnknownTag = 424242;

struct ScreenCase {
    const char* name;
    SceneId::SCENE_KIND id;
    // Pushed over the home screen (as its buttons and cameras do) or switched to.
    bool pushed;
    // The states it may have reached once built: a screen may move on by itself at once.
    std::vector<int> ready;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

const ScreenCase kScreens[] = {
    {"home", SceneId::SCENE_GAME, false, {State::FLOW_GAME_START}},
    {"harvest",
     SceneId::SCENE_HARVEST,
     true,
     {State::FLOW_HARVEST_CHOISE, State::FLOW_HARVEST_START}},
    {"idle harvest", SceneId::SCENE_NEGLECT_HARVEST, true, {State::FLOW_NEGLECTHARVEST_START}},
    {"tutorial", SceneId::SCENE_TUTORIAL, true, {State::FLOW_TUTORIAL_START}},
    {"option", SceneId::SCENE_OPTION, true, {State::FLOW_OPTION_START}},
};

class CreatorTableTest : public GameScreenFixture,
                         public ::testing::WithParamInterface<ScreenCase> {
protected:
    // Brings the case's screen up the way the game does and leaves it on top.
    void open(const ScreenCase& screen) {
        if (!screen.pushed) {
            enter(screen.id, screen.ready.front());
            return;
        }
        enter(SceneId::SCENE_GAME, State::FLOW_GAME_START);
        push(screen.id);
        ASSERT_TRUE(stepUntil([&] {
            return std::find(screen.ready.begin(), screen.ready.end(), state()) !=
                   screen.ready.end();
        })) << screen.name
            << " stuck in state " << state();
    }

    // Every creator among the layer's children, in child order.
    static std::vector<BaseCreator*> creators() {
        std::vector<BaseCreator*> found;
        if (engine::Node* layer = runningLayer()) {
            for (engine::Node* child : layer->getChildren()) {
                if (auto* creator = dynamic_cast<BaseCreator*>(child)) {
                    found.push_back(creator);
                }
            }
        }
        return found;
    }

    bool logged(const std::string& text) const { return log().contains(text); }
};

// Every place a scene lists is a tag its creator knows, and every partner an actor looks up has
// the type it expects: building the screen and running it a while logs neither mistake.
TEST_P(CreatorTableTest, BuildingAndRunningTheScreenLogsNoMistake) {
    const ScreenCase& screen = GetParam();
    open(screen);
    stepSeconds(2.0);
    EXPECT_FALSE(logged("を知らない")) << screen.name;
    EXPECT_FALSE(logged("の型が違う")) << screen.name;
}

// A tag a creator does not know gives no actor and a log line naming both the tag and the
// creator, so a typo in a scene's list or a forgotten row shows at once.
TEST_P(CreatorTableTest, EveryCreatorOfTheScreenLogsATagItDoesNotKnow) {
    const ScreenCase& screen = GetParam();
    open(screen);
    const std::vector<BaseCreator*> found = creators();
    ASSERT_FALSE(found.empty()) << screen.name << " has no creator on its layer";
    for (BaseCreator* creator : found) {
        EXPECT_EQ(creator->createActor(kUnknownTag), nullptr) << screen.name;
        const std::string line = "クリエイター " + std::to_string(creator->getTag()) + " はタグ " +
                                 std::to_string(kUnknownTag) + " を知らない";
        EXPECT_TRUE(logged(line)) << screen.name << ": " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CreatorTableTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                             std::string name = param.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
