// The frame cache draws again only what changed since the previous frame; every frame must show
// the pixels of drawing everything. Runs the window back-end (GL, Mesa's software rasteriser) on
// a virtual display; skips where there is none. A software window, which keeps its pixels when a
// frame would draw them again unchanged, must show what a headless renderer of its size draws.
#include "engine/ClippingRectNode.h"
#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Color4B;
using engine::Vec2;

struct Frame {
    std::vector<unsigned char> rgba;
    long long redrawn = 0;
};

// A picture with every pixel its own colour; `seeThrough` gives it a soft alpha ramp.
engine::Texture2D* picture(engine::Renderer& r, int width, int height, bool seeThrough, int seed) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width * height) * 4);
    for (int i = 0; i < width * height; ++i) {
        rgba[i * 4] = static_cast<unsigned char>(i * 7 + seed);
        rgba[i * 4 + 1] = static_cast<unsigned char>(255 - i * 3);
        rgba[i * 4 + 2] = static_cast<unsigned char>(i * 13 + seed * 5);
        rgba[i * 4 + 3] = seeThrough ? static_cast<unsigned char>(40 + (i * 11) % 216) : 255;
    }
    return r.textureFromRgba(rgba.data(), width, height, "test picture");
}

// A resting screen as the game builds one: base colour, a full-screen picture, pictures and a
// clipped panel over it, a veil on top; the steps below change one thing each.
struct Screen {
    engine::RefPtr<engine::Node> root;
    engine::Sprite* mover = nullptr;
    engine::Sprite* inClip = nullptr;
    engine::Sprite* shown = nullptr; // shows the render target
    engine::Node* extra = nullptr;
    engine::Texture2D* target = nullptr;
    Color4B clear{0, 0, 0, 255};
};

Screen build(engine::Renderer& r, engine::Size d) {
    Screen s;
    s.root = engine::RefPtr<engine::Node>(engine::Node::create());
    s.root->addChild(engine::LayerColor::create(Color4B{255, 255, 255, 255}));
    engine::Sprite* back = engine::Sprite::createWithTexture(picture(r, 16, 12, false, 1));
    back->setAnchorPoint(Vec2(0, 0));
    back->setScaleX(d.width / 16);
    back->setScaleY(d.height / 12);
    s.root->addChild(back);
    for (int i = 0; i < 6; ++i) {
        engine::Sprite* still = engine::Sprite::createWithTexture(picture(r, 6, 5, true, 10 + i));
        still->setPosition(8.0f + 9.5f * static_cast<float>(i),
                           30.3f - 3.0f * static_cast<float>(i));
        still->setScale(1.5f);
        s.root->addChild(still);
    }
    s.mover = engine::Sprite::createWithTexture(picture(r, 8, 8, true, 40));
    s.mover->setPosition(12.25f, 14.5f);
    s.root->addChild(s.mover);
    engine::ClippingRectNode* clip = engine::ClippingRectNode::create(engine::Rect(30, 4, 20, 14));
    s.inClip = engine::Sprite::createWithTexture(picture(r, 10, 10, true, 60));
    s.inClip->setPosition(36, 10);
    clip->addChild(s.inClip);
    s.root->addChild(clip);
    s.target = r.createTargetTexture(8, 8);
    s.shown = engine::Sprite::createWithTexture(s.target);
    s.shown->setPosition(50, 36);
    s.root->addChild(s.shown);
    // Drawn after the mover: a change below it must be drawn again under it too.
    engine::Sprite* top = engine::Sprite::createWithTexture(picture(r, 12, 6, true, 80));
    top->setPosition(16, 16);
    s.root->addChild(top);
    s.root->addChild(engine::LayerColor::create(Color4B{0, 0, 90, 60}));
    return s;
}

void fillTarget(engine::Renderer& r, engine::Texture2D* target, Color4B colour) {
    r.beginTarget(target, true, colour);
    r.endTarget();
}

// What a frame costs through the cache.
enum class Cost {
    Nothing, // the copy is shown as it is
    Part,    // less than half the screen drawn again into the copy
    Straight // much of the screen changed: drawn on the screen, the copy made again later
};

struct Step {
    const char* name;
    std::function<void(engine::Renderer&, Screen&)> change;
    Cost cost;
};

const std::vector<Step>& steps() {
    static const std::vector<Step> table = {
        {"first frame", [](engine::Renderer&, Screen&) {}, Cost::Straight},
        {"at rest", [](engine::Renderer&, Screen&) {}, Cost::Nothing},
        {"a picture moves by a fraction of a point",
         [](engine::Renderer&, Screen& s) { s.mover->setPosition(13.6f, 15.25f); }, Cost::Part},
        {"it turns and grows",
         [](engine::Renderer&, Screen& s) {
             s.mover->setRotation(33);
             s.mover->setScale(1.7f);
         },
         Cost::Part},
        {"it fades", [](engine::Renderer&, Screen& s) { s.mover->setOpacity(120); }, Cost::Part},
        {"its colour changes",
         [](engine::Renderer&, Screen& s) {
             s.mover->setColor(engine::Color3B{200, 90, 40});
         },
         Cost::Part},
        {"it hides", [](engine::Renderer&, Screen& s) { s.mover->setVisible(false); }, Cost::Part},
        {"it shows again", [](engine::Renderer&, Screen& s) { s.mover->setVisible(true); },
         Cost::Part},
        {"a child comes",
         [](engine::Renderer& r, Screen& s) {
             s.extra = engine::Sprite::createWithTexture(picture(r, 5, 5, true, 90));
             s.extra->setPosition(44, 30);
             s.root->addChild(s.extra);
         },
         Cost::Part},
        {"a child goes", [](engine::Renderer&, Screen& s) { s.extra->removeFromParent(); },
         Cost::Part},
        {"its picture is replaced (the old one dies)",
         [](engine::Renderer& r, Screen& s) { s.mover->setTexture(picture(r, 8, 8, true, 120)); },
         Cost::Part},
        {"a picture moves inside a clip",
         [](engine::Renderer&, Screen& s) { s.inClip->setPosition(41.5f, 7); }, Cost::Part},
        {"a render target it shows is drawn into",
         [](engine::Renderer& r, Screen& s) {
             fillTarget(r, s.target, Color4B{200, 30, 90, 200});
         },
         Cost::Straight},
        {"the clear colour changes",
         [](engine::Renderer&, Screen& s) {
             s.clear = Color4B{0, 70, 0, 255};
         },
         Cost::Straight},
        {"at rest again", [](engine::Renderer&, Screen&) {}, Cost::Nothing},
    };
    return table;
}

// The window shapes both suites draw the 64 by 48 point screen into: pixel for point, two pixels a
// point (pictures smoothed), and wider than the screen (letterbox bars).
struct WindowShape {
    const char* name;
    engine::Size pixels;
};
constexpr engine::Size kDesign(64, 48);
const WindowShape kWindowShapes[] = {
    {"PixelForPoint", engine::Size(64, 48)},
    {"ScaledUp", engine::Size(128, 96)},
    {"WithLetterboxBars", engine::Size(96, 48)},
};
std::string shapeName(const ::testing::TestParamInfo<WindowShape>& info) {
    return info.param.name;
}
// How ctest lists a case: its shape's name, not the bytes of the struct.
void PrintTo(const WindowShape& shape, std::ostream* out) {
    *out << shape.name;
}

class FrameCacheTest : public ::testing::TestWithParam<WindowShape> {
protected:
    Frame draw(const Screen& s) {
        engine::Renderer& r = *window_;
        r.beginFrame(s.clear);
        s.root->visit(r, engine::DrawState{});
        Frame f;
        int w = 0;
        int h = 0;
        EXPECT_TRUE(r.readPixels(f.rgba, w, h));
        f.redrawn = r.pixelsRedrawnThisFrame();
        r.endFrame();
        return f;
    }

    // Frames at rest until the copy is made again, each one as drawing everything shows it.
    void settle(const char* after) {
        for (int frame = 0; frame < 60; ++frame) {
            window_->setFrameCache(true);
            const Frame cached = draw(*screen_);
            window_->setFrameCache(false);
            const Frame plain = draw(*screen_);
            EXPECT_TRUE(cached.rgba == plain.rgba)
                << "frame " << frame << " at rest after " << after << ": the pixels differ";
            if (cached.redrawn == 0) {
                return;
            }
        }
        ADD_FAILURE() << "the copy is not made again after " << after;
    }

    // Every step drawn through the cache and then without it, on the same window.
    void checkSteps(engine::Size pixels, engine::Size design) {
        std::string why;
        window_ = hamcam::test::openVirtualWindow(pixels, why);
        if (window_ == nullptr) {
            GTEST_SKIP() << why;
        }
        window_->setDesignSize(design);
        Screen s = build(*window_, design);
        screen_ = &s;
        fillTarget(*window_, s.target, Color4B{20, 200, 90, 255});
        const long long whole =
            static_cast<long long>(pixels.width) * static_cast<long long>(pixels.height);
        for (const Step& step : steps()) {
            step.change(*window_, s);
            window_->setFrameCache(true);
            const Frame cached = draw(s);
            window_->setFrameCache(false);
            const Frame plain = draw(s);
            EXPECT_EQ(plain.redrawn, -1) << step.name;
            EXPECT_TRUE(cached.rgba == plain.rgba) << step.name << ": the pixels differ";
            switch (step.cost) {
            case Cost::Nothing:
                EXPECT_EQ(cached.redrawn, 0) << step.name;
                break;
            case Cost::Part:
                EXPECT_GT(cached.redrawn, 0) << step.name;
                EXPECT_LT(cached.redrawn, whole / 2) << step.name << ": drew too much again";
                break;
            case Cost::Straight:
                EXPECT_EQ(cached.redrawn, -1) << step.name;
                break;
            }
            if (step.cost == Cost::Straight) {
                settle(step.name);
            }
        }
    }

    std::unique_ptr<engine::Renderer> window_;
    const Screen* screen_ = nullptr;
};

TEST_P(FrameCacheTest, EveryFrameShowsThePixelsOfDrawingEverything) {
    checkSteps(GetParam().pixels, kDesign);
}
INSTANTIATE_TEST_SUITE_P(Windows, FrameCacheTest, ::testing::ValuesIn(kWindowShapes), shapeName);

// The same steps in a software window and on a headless surface of the same size, each with its
// own copy of the screen: every frame's pixels agree, and a frame at rest is kept as it was.
class SoftwareWindowTest : public ::testing::TestWithParam<WindowShape> {
protected:
    // The colours only: a window has no alpha channel, where the headless surface keeps the
    // rounding of blending see-through pictures over opaque ones.
    static std::vector<unsigned char> coloursOf(engine::Renderer& r) {
        std::vector<unsigned char> rgba;
        int w = 0;
        int h = 0;
        EXPECT_TRUE(r.readPixels(rgba, w, h));
        for (std::size_t k = 3; k < rgba.size(); k += 4) {
            rgba[k] = 255;
        }
        return rgba;
    }

    // One frame on each; `after` draws on the screen after the frame's first part was drawn.
    void frame(const char* name, bool expectKept,
               const std::function<void(engine::Renderer&)>& after = {}) {
        std::vector<unsigned char> seen[2];
        bool kept = false;
        for (int i = 0; i < 2; ++i) {
            engine::Renderer& r = i == 0 ? *window_ : *headless_;
            r.beginFrame(screens_[i].clear);
            screens_[i].root->visit(r, engine::DrawState{});
            if (after) {
                r.drawPending();
                after(r);
            }
            seen[i] = coloursOf(r);
            r.endFrame();
            if (i == 0) {
                kept = r.windowKeptThisFrame();
            }
        }
        EXPECT_TRUE(seen[0] == seen[1]) << name << ": the window's pixels differ from headless";
        EXPECT_EQ(kept, expectKept) << name;
    }

    void checkSteps(engine::Size pixels, engine::Size design) {
        std::string why;
        window_ = hamcam::test::openVirtualWindow(pixels, why, engine::WindowDrawing::Software);
        if (window_ == nullptr) {
            GTEST_SKIP() << why;
        }
        ASSERT_EQ(window_->windowDrawing(), engine::WindowDrawing::Software);
        ASSERT_TRUE(window_->frameCache());
        headless_ = engine::Renderer::create(engine::Renderer::Backend::Headless, pixels, "");
        ASSERT_NE(headless_, nullptr);
        engine::Renderer* both[2] = {window_.get(), headless_.get()};
        for (int i = 0; i < 2; ++i) {
            both[i]->setDesignSize(design);
            screens_[i] = build(*both[i], design);
            fillTarget(*both[i], screens_[i].target, Color4B{20, 200, 90, 255});
        }
        for (const Step& step : steps()) {
            for (int i = 0; i < 2; ++i) {
                step.change(*both[i], screens_[i]);
            }
            frame(step.name, step.cost == Cost::Nothing);
        }
        // A frame that draws more after its first part, which is kept: what comes after draws
        // over it, bars and clear left alone; the frame after, without it, must not keep the
        // window's pixels.
        const auto spot = [](engine::Renderer& r) {
            r.fillRect(engine::Rect(20, 20, 9, 7), engine::AffineTransform(),
                       Color4B{250, 250, 0, 255});
        };
        frame("a square drawn after the first part", false, spot);
        frame("the same again", false, spot);
        frame("without the square", false);
        frame("at rest after it", true);
    }

    std::unique_ptr<engine::Renderer> window_;
    std::unique_ptr<engine::Renderer> headless_;
    Screen screens_[2];
};

TEST_P(SoftwareWindowTest, EveryFrameShowsTheHeadlessPixels) {
    checkSteps(GetParam().pixels, kDesign);
}
INSTANTIATE_TEST_SUITE_P(Windows, SoftwareWindowTest, ::testing::ValuesIn(kWindowShapes),
                         shapeName);

} // namespace
