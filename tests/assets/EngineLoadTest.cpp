// Every asset loads through the engine as the game loads it, with nothing written to the log:
// pictures through the texture cache, sheets through the sprite-frame cache, sounds through the
// audio layer (decoded by SDL_mixer on the dummy driver when it opens), fonts through labels.
#include "AssetFiles.h"

#include "support/HeadlessFixture.h"

#include "engine/Audio.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using namespace hamcam::assets;

namespace {

// Each test gets a fixture of its own, so the manifest is read anew for each one and no test sees
// a list that another has changed.
class EngineLoadTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        std::string error;
        // A failed assertion here keeps the test body from running, so no test loops over a
        // manifest that was not read and passes without a check.
        ASSERT_TRUE(loadManifest(manifest_, error)) << error;
    }

    // Each line starts with a line break and an indent, so the log appears as a block below the
    // failure message. An empty log gives an empty string.
    static std::string joined(const std::vector<std::string>& lines) {
        std::ostringstream out;
        for (const std::string& line : lines) {
            out << "\n  " << line;
        }
        return out.str();
    }

    Manifest manifest_;
};

} // namespace

TEST_F(EngineLoadTest, EveryPictureLoadsThroughTheTextureCacheAtItsSize) {
    // Opened ahead of the first load, so that a message from any of the pictures counts against
    // the test.
    engine::LogCapture log;
    for (const ManifestPicture& p : manifest_.pictures) {
        engine::Texture2D* texture = engine::TextureCache::instance().addImage(p.file);
        // Fatal, because the lines below dereference the pointer; the first null ends the test.
        ASSERT_NE(texture, nullptr) << p.file;
        // A non-null texture is not proof enough, since a placeholder is a texture too.
        EXPECT_FALSE(texture->isPlaceholder()) << p.file;
        EXPECT_EQ(texture->getPixelsWide(), p.size.width) << p.file;
        EXPECT_EQ(texture->getPixelsHigh(), p.size.height) << p.file;
    }
    EXPECT_TRUE(log.lines().empty()) << joined(log.lines());
}

TEST_F(EngineLoadTest, EverySheetLoadsThroughTheSpriteFrameCacheWithEveryFrame) {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    engine::LogCapture log;
    for (const ManifestSheet& s : manifest_.sheets) {
        frames.addSpriteFramesWithFile(s.plist);
        EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded(s.plist)) << s.plist;
        for (const ManifestFrame& f : s.frames) {
            engine::SpriteFrame* frame = frames.findSpriteFrame(f.name);
            // Reported and skipped rather than asserted, so one run names each missing frame
            // instead of stopping at the first.
            if (frame == nullptr) {
                ADD_FAILURE() << s.plist << ": frame " << f.name << " not loaded";
                continue;
            }
            EXPECT_FALSE(frame->getTexture()->isPlaceholder()) << s.plist;
            // The frame's rectangle is in floats and the manifest in whole pixels, hence the cast.
            EXPECT_EQ(frame->getRect().size.width, static_cast<float>(f.size.width)) << f.name;
            EXPECT_EQ(frame->getRect().size.height, static_cast<float>(f.size.height)) << f.name;
            EXPECT_FALSE(frame->isRotated()) << f.name;
        }
    }
    EXPECT_TRUE(log.lines().empty()) << joined(log.lines());
}

TEST_F(EngineLoadTest, EverySoundLoadsThroughTheAudioLayer) {
    engine::Audio& audio = engine::Audio::instance();
    // SDL reads this variable when its audio opens, so it must be set before the back-end is
    // chosen. The last argument replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Audio::setBackend(engine::Audio::Backend::Mixer);
    // Without a mixer the silent back-end still checks that every file is there.
    const bool decoding = audio.backend() == engine::Audio::Backend::Mixer;
    {
        // The inner block ends the capture before the shutdown below, so only messages from
        // loading, playing and stopping are judged.
        engine::LogCapture log;
        for (const ManifestSound& s : manifest_.sounds) {
            if (s.kind == "music") {
                audio.preloadBackgroundMusic(s.file);
                audio.playBackgroundMusic(s.file, true);
                EXPECT_EQ(audio.currentMusic(), s.file);
                EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << s.file;
            } else {
                audio.preloadEffect(s.file);
                EXPECT_TRUE(audio.isEffectPreloaded(s.file)) << s.file;
                // Zero is the result that counts as not played.
                EXPECT_NE(audio.playEffect(s.file), 0u) << s.file;
            }
        }
        audio.stopBackgroundMusic(true);
        audio.stopAllEffects();
        EXPECT_TRUE(log.lines().empty()) << joined(log.lines());
    }
    audio.shutdown();
    // The skip comes last, after the checks have run: a failure above still fails the test, and
    // only a clean run without the mixer shows as skipped.
    if (!decoding) {
        GTEST_SKIP() << "SDL_mixer could not open the dummy driver: files found, not decoded";
    }
}

TEST_F(EngineLoadTest, BothGameFontsAreFoundAndDrawTheGamesTexts) {
    const char* texts[] = {
        "ハムレベルを上げるといいことが...",
        "一日に何回かFEVERTIMEがあるぞ。",
        "星打ち上げで、カメラ解放があるかも。",
        "ハムちゃんは名産品を食べるぞ。",
        "カメラが解放でハムちゃんも増えるぞ。",
        "テキスト",
        "99+",
    };
    engine::LogCapture log;
    for (const std::string& font : manifest_.fonts) {
        for (const char* text : texts) {
            engine::LabelTTF* label = engine::LabelTTF::create(text, font, 28);
            ASSERT_NE(label, nullptr) << font;
            // The shortest text is "99+" at size 28, so even three narrow characters must pass 20;
            // a label that drew nothing has no such width.
            EXPECT_GT(label->getContentSize().width, 20.0f) << font << ": " << text;
        }
    }
    // A font that is missing or unreadable logs the stand-in it used instead.
    EXPECT_TRUE(log.lines().empty()) << joined(log.lines());
}
