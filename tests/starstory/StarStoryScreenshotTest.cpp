#include "starstory/StarStoryFixture.h"

#include "engine/Renderer.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

// The three stories drawn as a player sees them, from the laboratory to the review request.
// The pictures are kept where HAMCAM_SCREENSHOT_DIR says (to look at), otherwise in the test's
// own folder.
class StarStoryScreenshotTest : public StarStoryFixture {
protected:
    HeadlessEngine::Options options() const override {
        HeadlessEngine::Options o;
        o.withRenderer = true;
        return o;
    }

    // Saves the frame; the share of its pixels that are not the layer's white.
    double shoot(const std::string& name) {
        const char* dir = std::getenv("HAMCAM_SCREENSHOT_DIR");
        const std::string path =
            (dir != nullptr ? std::string(dir) : headless().tempDir()) + "/" + name + ".png";
        EXPECT_TRUE(screenshot(path)) << path;
        std::vector<unsigned char> rgba;
        int width = 0;
        int height = 0;
        if (!renderer()->readPixels(rgba, width, height) || rgba.empty()) {
            return 0;
        }
        int covered = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            covered += rgba[i] < 250 || rgba[i + 1] < 250 || rgba[i + 2] < 250 ? 1 : 0;
        }
        return static_cast<double>(covered) / (static_cast<double>(rgba.size()) / 4);
    }
};

// Every moment of the stories is covered by its own pictures, and none of them is missing.
TEST_F(StarStoryScreenshotTest, EveryStoryDrawsItsOwnPicturesAndNoPlaceholder) {
    growStar(16, 1, 2, 2, 0);
    enter(SceneId::SCENE_STARSTORY, State::FLOW_STARSTORY_START);
    struct Moment {
        const char* name;
        int state;
        double after;
    };
    const Moment moments[] = {
        {"starstory1_lab", State::FLOW_STARSTORY_START, 1.0},
        {"starstory1_trail", State::FLOW_STARSTORY_START, 4.8},
        {"starstory2_flight", State::FLOW_STARSTORY2_START, 1.2},
        {"starstory3_arrival", State::FLOW_STARSTORY3_START, 2.0},
        {"starstory3_panel", State::FLOW_STARSTORY3_PANEL, 0.6},
        {"starstory3_success", State::FLOW_STARSTORY3_EYECATCH, 1.0},
        {"starstory3_camera", State::FLOW_STARSTORY3_EYECATCH_CAMERA, 1.0},
        {"starstory3_review", State::FLOW_STARSTORY3_REVIEW, 0.5},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(stepUntilState(m.state, 60 * 12));
        stepSeconds(m.after);
        EXPECT_GT(shoot(m.name), 0.98) << "the screen is covered";
        if (m.state == State::FLOW_STARSTORY3_PANEL) {
            tap(kCentre);
        }
    }
    EXPECT_FALSE(log().contains("not found"));
    EXPECT_TRUE(noPlaceholders());
}

// Hides the story's moving parts under `tags`, so that an expected image holds only pictures
// that stand still.
void hideAll(engine::Node* layer, std::initializer_list<int> tags) {
    for (int tag : tags) {
        if (engine::Node* node = layer->getChildByTag(tag)) {
            node->setVisible(false);
        }
    }
}

// Story 1 opens on the star screen's look fading away; what shows there holds no frame of the
// balance, which the story does not draw.
TEST_F(StarStoryScreenshotTest, TheLaboratoryFadesWithoutAnEmptyBalanceFrame) {
    growStar(16, 1, 2, 2, 0);
    enter(SceneId::SCENE_STARSTORY, State::FLOW_STARSTORY_START);
    stepSeconds(1.0);
    EXPECT_TRUE(matchesExpected("starstory", "story1_fade_right", {400, 340, 240, 130}));
}

// The fifth star's camera banner, with its bonus on the line of its words, and the review panel
// with both buttons inside its border. The turning circle and the sparkles are hidden.
TEST_F(StarStoryScreenshotTest, TheCameraBannerAndTheReviewPanelLookAsExpected) {
    growStar(7, 4, 3, 2, 5000);
    playToPanel();
    takePanel();
    ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY3_EYECATCH_CAMERA, 60 * 4));
    stepSeconds(1.0);
    const std::initializer_list<int> moving = {Tag::STARSTORY3_CLASS_EFFECT_CIRCLE,
                                               Tag::STARSTORY3_CLASS_EFFECT_SHINE_FIRECIRCLE,
                                               Tag::STARSTORY3_CLASS_EFFECT_SHINE_FIRELINE};
    hideAll(runningLayer(), moving);
    EXPECT_TRUE(matchesExpected("starstory", "story3_camera", {40, 330, 560, 300}));
    ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY3_REVIEW, 60 * 5));
    stepSeconds(0.5);
    hideAll(runningLayer(), moving);
    EXPECT_TRUE(matchesExpected("starstory", "story3_review", {10, 210, 620, 540}));
    EXPECT_TRUE(noPlaceholders());
}

} // namespace
} // namespace hamcam::test
