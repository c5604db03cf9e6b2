/*
 * Checks the renderer by reading its pixels back: how a design area is fitted into an output of
 * another shape, how window positions map to design points, and whether one scene looks the same
 * on different renderers. The letterbox cases have fixed expected colours, while the other scene
 * tests mainly set one frame against another, size included. Tests on the shared fixture swap its
 * renderer in place. The rest create their own, so the window test has to put back the search
 * paths and the environment variable it changes.
 */
#include "RendererTestSupport.h"

#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

using namespace engine;
using rendertest::DrawingTest;
using rendertest::Pixels;

namespace {

// Takes the renderer as an argument because some tests here hold two at once or do not use the
// fixture. A failed read is recorded as a test failure, but the caller still goes on with the
// returned value.
Pixels readAll(Renderer& renderer) {
    Pixels p;
    EXPECT_TRUE(renderer.readPixels(p.rgba, p.width, p.height));
    return p;
}

struct LetterboxCase {
    Size output;
    Size design;
    Rect expectedViewport; // pixels from the top left
};

// Names the case in test lists, e.g. "design 50x100 in 100x100".
void PrintTo(const LetterboxCase& c, std::ostream* os) {
    *os << "design " << c.design.width << "x" << c.design.height << " in " << c.output.width << "x"
        << c.output.height;
}

class RendererLetterboxTest : public ::testing::TestWithParam<LetterboxCase> {
protected:
    void TearDown() override { AutoreleasePool::drain(); }
};

} // namespace

TEST_P(RendererLetterboxTest, ShowAllKeepsTheBarsBlackWhateverIsDrawn) {
    const LetterboxCase& c = GetParam();
    auto renderer = Renderer::create(Renderer::Backend::Headless, c.output, "letterbox");
    ASSERT_NE(renderer, nullptr);
    renderer->setDesignSize(c.design);
    // The smaller of the two ratios sets the scale. For 60x40 in 90x90 it is min(1.5, 2.25) = 1.5,
    // which gives a 90x60 picture, and the 30 rows left over split into bars of 15.
    EXPECT_EQ(renderer->viewport(), c.expectedViewport);

    // A layer far larger than the design area must not spill into the bars.
    LayerColor* layer = LayerColor::create(Color4B{0, 200, 0, 255}, 4000, 4000);
    layer->setPosition(Vec2(-2000, -2000));
    // The clear colour differs from black so that a clear reaching into the bars is caught as well
    // as a layer that does.
    renderer->beginFrame(Color4B{200, 0, 0, 255});
    layer->visit(*renderer, DrawState{});
    renderer->endFrame();
    const Pixels p = readAll(*renderer);

    const Rect& vp = c.expectedViewport;
    for (int row = 0; row < p.height; ++row) {
        for (int x = 0; x < p.width; ++x) {
            // A pixel is inside only if its whole square is, hence the + 1: a viewport from x 25
            // to 75 holds columns 25 to 74.
            const bool inside = x >= vp.getMinX() && x + 1 <= vp.getMaxX() && row >= vp.getMinY() &&
                                row + 1 <= vp.getMaxY();
            const Color4B expected = inside ? Color4B{0, 200, 0, 255} : Color4B{0, 0, 0, 255};
            ASSERT_EQ(p.atRow(x, row), expected) << "pixel " << x << "," << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Policies, RendererLetterboxTest,
    ::testing::Values(LetterboxCase{Size(100, 100), Size(50, 100), Rect(25, 0, 50, 100)},
                      LetterboxCase{Size(100, 60), Size(100, 30), Rect(0, 15, 100, 30)},
                      LetterboxCase{Size(90, 90), Size(60, 40), Rect(0, 15, 90, 60)},
                      LetterboxCase{Size(64, 96), Size(640, 960), Rect(0, 0, 64, 96)}));

TEST(RendererMapping, WindowPixelsMapToDesignPointsThroughTheViewport) {
    auto renderer = Renderer::create(Renderer::Backend::Headless, Size(100, 100), "mapping");
    ASSERT_NE(renderer, nullptr);
    renderer->setDesignSize(Size(50, 100));
    // Height limits the fit, min(100 / 50, 100 / 100) = 1, and leaves a bar of 25 pixels on each
    // side.
    EXPECT_EQ(renderer->designScale(), 1.0f);
    EXPECT_EQ(renderer->windowToDesign(Vec2(25, 0)), Vec2(0, 100));
    EXPECT_EQ(renderer->windowToDesign(Vec2(75, 100)), Vec2(50, 0));
    // The bar is taken off x and y is turned over: 50 - 25 = 25 and 100 - 25 = 75.
    EXPECT_EQ(renderer->windowToDesign(Vec2(50, 25)), Vec2(25, 75));
}

TEST_F(DrawingTest, TexturesOutliveTheRendererThatFirstDrewThem) {
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
    RefPtr<Sprite> sprite(Sprite::createWithSpriteFrameName("plain.png"));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(Vec2(5, 5));
    const Pixels first = draw(sprite.get());
    // With the anchor at its lower-left corner and a height of 6, the picture has its top row at y
    // 5 + 6 - 1 = 10.
    ASSERT_EQ(first.at(5, 10), rendertest::fixtureP(0, 0));

    // Tests, and a window re-created by the runner, replace the renderer: the picture must be
    // uploaded again rather than drawn from a destroyed renderer's memory.
    renderer_ = Renderer::create(Renderer::Backend::Headless, Size(kWidth, kHeight), "second");
    ASSERT_NE(renderer_, nullptr);
    const Pixels second = draw(sprite.get());
    EXPECT_EQ(second, first);
}

TEST_F(DrawingTest, TheSameSceneGivesTheSamePixelsOnAnotherRenderer) {
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
    RefPtr<Node> root(Node::create());
    const char* frames[] = {"plain.png", "turned.png", "trimmed.png"};
    for (int i = 0; i < 3; ++i) {
        Sprite* s = Sprite::createWithSpriteFrameName(frames[i]);
        // Each sprite differs in place, turn and opacity, so rotation, scaling and blending all
        // count in the comparison. The last one stands at x 48, turned by 60 degrees, with opacity
        // 135.
        s->setPosition(Vec2(12.0f + 18.0f * static_cast<float>(i), 24));
        s->setScale(2.5f);
        s->setRotation(30.0f * static_cast<float>(i));
        s->setOpacity(static_cast<std::uint8_t>(255 - 60 * i));
        root->addChild(s);
    }
    const Pixels once = draw(root.get());
    renderer_ = Renderer::create(Renderer::Backend::Headless, Size(kWidth, kHeight), "again");
    renderer_->setDesignSize(Size(kWidth, kHeight));
    EXPECT_EQ(draw(root.get()), once);
}

TEST(RendererWindow, AWindowDrawsTheSamePixelsAsTheHeadlessSurface) {
    // The dummy video driver gives a real window back-end without a display.
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied, because a later setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = Renderer::create(Renderer::Backend::Window, Size(64, 48), "window test");
    // Restored before the window is checked, since the skip below leaves the test at once.
    if (previous != nullptr) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    if (window == nullptr) {
        GTEST_SKIP() << "no dummy video driver";
    }
    EXPECT_EQ(window->backend(), Renderer::Backend::Window);
    EXPECT_EQ(window->outputSize(), Size(64, 48));

    const std::vector<std::string> savedPaths = FileUtils::instance().searchPaths();
    FileUtils::instance().setSearchPaths({rendertest::fixturesDir()});
    RefPtr<Node> scene(Node::create());
    LayerColor* layer = LayerColor::create(Color4B{40, 80, 120, 255}, 30, 20);
    layer->setPosition(Vec2(5, 5));
    scene->addChild(layer);
    Sprite* bar = Sprite::create("bar.png");
    bar->setPosition(Vec2(32, 30)); // unscaled: a window smooths scaled pictures
    scene->addChild(bar);

    auto headless = Renderer::create(Renderer::Backend::Headless, Size(64, 48), "headless");
    ASSERT_NE(headless, nullptr);
    Pixels shown[2];
    Renderer* renderers[2] = {window.get(), headless.get()};
    for (int i = 0; i < 2; ++i) {
        renderers[i]->beginFrame(Color4B{0, 0, 0, 255});
        scene->visit(*renderers[i], DrawState{});
        renderers[i]->endFrame();
        shown[i] = readAll(*renderers[i]);
    }
    EXPECT_EQ(shown[0], shown[1]);
    // Two blank frames would also be equal, so one pixel inside the layer, which covers x 5 to 34
    // and y 5 to 24, is checked by colour.
    EXPECT_EQ(shown[0].at(10, 10), (Color4B{40, 80, 120, 255}));
    FileUtils::instance().setSearchPaths(savedPaths);
}
