// The home screen and an SSR harvest drawn with fill saving on and off: the same pixels, with
// the screens' base colour left out under their full-screen pictures.
#include "data/DataKey.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "support/GameScreenFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace hamcam::test {
namespace {

class FillSavingPixelsTest : public GameScreenFixture {
protected:
    HeadlessEngine::Options options() const override {
        HeadlessEngine::Options o;
        o.withRenderer = true;
        return o;
    }

    struct Drawn {
        std::vector<unsigned char> rgba;
        int skipped = 0;
    };

    // The running scene drawn once more as it stands, without running a frame.
    Drawn draw(bool fillSaving) {
        engine::Renderer& r = *renderer();
        r.setFillSaving(fillSaving);
        r.beginFrame(engine::Color4B{0, 0, 0, 255});
        engine::Director::instance().getRunningScene()->visit(r, engine::DrawState{});
        r.endFrame();
        Drawn drawn;
        drawn.skipped = r.quadsSkippedThisFrame();
        int w = 0;
        int h = 0;
        EXPECT_TRUE(r.readPixels(drawn.rgba, w, h));
        r.setFillSaving(true);
        return drawn;
    }

    void expectSamePixels(const char* screen) {
        const Drawn saved = draw(true);
        const Drawn plain = draw(false);
        ASSERT_FALSE(saved.rgba.empty()) << screen;
        EXPECT_GT(saved.skipped, 0) << screen << ": nothing was left out";
        EXPECT_EQ(plain.skipped, 0) << screen;
        std::size_t differ = 0;
        for (std::size_t i = 0; i < saved.rgba.size(); ++i) {
            differ += saved.rgba[i] != plain.rgba[i] ? 1 : 0;
        }
        EXPECT_EQ(differ, 0u) << screen << ": bytes that differ";
    }
};

TEST_F(FillSavingPixelsTest, HomeScreenAndSSRHarvestLookTheSameWithAndWithoutIt) {
    ASSERT_NE(renderer(), nullptr);
    enter(SceneId::SCENE_GAME, State::FLOW_GAME_START);
    stepSeconds(1);
    expectSamePixels("home");

    // A camera tap on the black hamster, whose first food at level 1 is an "SSR".
    store().setBool(DataKey::DATAKEY_BOOL_LIVECAMERA_POP, true);
    store().setInt(DataKey::DATAKEY_INT_LIVECAMERA_KIND, 4);
    push(SceneId::SCENE_HARVEST);
    ASSERT_TRUE(stepUntilState(State::FLOW_HARVEST_START));
    stepSeconds(1.15);
    expectSamePixels("SSR harvest");
}

} // namespace
} // namespace hamcam::test
