#pragma once

// Shared set-up of the drawing tests: a headless renderer whose design size equals its pixel
// size (one design point per pixel), the fixture folder as the only asset folder, and caches
// emptied after each test.

#include "engine/AnimationCache.h"
#include "engine/FileUtils.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace rendertest {

inline std::string fixturesDir() {
    return std::string(HAMCAM_SOURCE_DIR) + "/tests/engine/fixtures/";
}

// The pixels read back from a renderer; `at` takes design coordinates (origin bottom left) of
// the pixel's lower-left corner.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    engine::Color4B atRow(int x, int row) const {
        const std::size_t i = (static_cast<std::size_t>(row) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    engine::Color4B at(int x, int y) const { return atRow(x, height - 1 - y); }
    bool operator==(const Pixels&) const = default;
};

inline std::string describe(engine::Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

class DrawingTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;
    static constexpr engine::Color4B kBackground{10, 20, 30, 255};

    void SetUp() override {
        savedPaths_ = engine::FileUtils::instance().searchPaths();
        engine::FileUtils::instance().setSearchPaths({fixturesDir()});
        renderer_ = engine::Renderer::create(engine::Renderer::Backend::Headless,
                                             engine::Size(kWidth, kHeight), "test");
        ASSERT_NE(renderer_, nullptr);
        renderer_->setDesignSize(engine::Size(kWidth, kHeight));
    }

    void TearDown() override {
        engine::AutoreleasePool::drain();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::AnimationCache::instance().removeAllAnimations();
        engine::TextureCache::instance().removeAllTextures();
        renderer_.reset();
        engine::AutoreleasePool::drain();
        engine::FileUtils::instance().setSearchPaths(savedPaths_);
    }

    // Draws one frame with `root` as the whole scene and reads it back.
    Pixels draw(engine::Node* root, engine::Color4B clear = kBackground) {
        renderer_->beginFrame(clear);
        if (root != nullptr) {
            root->visit(*renderer_, engine::DrawState{});
        }
        renderer_->endFrame();
        return read();
    }

    Pixels read() {
        Pixels p;
        EXPECT_TRUE(renderer_->readPixels(p.rgba, p.width, p.height));
        return p;
    }

    // A fresh folder under the build tree for files a test writes.
    // One folder per process: ctest runs the cases of a suite in parallel processes, which
    // would otherwise write the same files under each other.
    static std::string scratchDir(const std::string& name) {
        const std::string dir = std::string(HAMCAM_BINARY_DIR) + "/test-scratch/" + name + "-" +
                                std::to_string(getpid()) + "/";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::unique_ptr<engine::Renderer> renderer_;

private:
    std::vector<std::string> savedPaths_;
};

// The fixture picture P: 4 x 6 pixels, each with its own colour (see fixtures/make_fixtures.py).
// x runs right, yDown runs down from the picture's top row.
inline engine::Color4B fixtureP(int x, int yDown) {
    return {static_cast<std::uint8_t>(40 * x + 20), static_cast<std::uint8_t>(40 * yDown + 20), 200,
            255};
}

} // namespace rendertest
