// The sound device opened after the first frame: what was asked of the audio before it opened
// is what the device does once open. Checked on the real SDL_mixer (SDL's dummy driver).
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Audio;

// Lets a test queue calls while no device is open, then open it with openDevice() and ask
// SDL_mixer itself what is playing. The search paths are swapped for the fixtures folder, where
// tone.ogg is looked up, and put back in TearDown().
class AudioDeferredTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        savedPaths_ = engine::FileUtils::instance().searchPaths();
        engine::FileUtils::instance().setSearchPaths(
            {std::string(HAMCAM_SOURCE_DIR) + "/tests/engine/fixtures"});
        engine::setLogQuiet(true);
        // The dummy driver must open at all, or there is nothing to compare with.
        Audio::setBackend(Audio::Backend::Mixer);
        if (audio().backend() != Audio::Backend::Mixer) {
            GTEST_SKIP() << "SDL_mixer could not open the dummy audio driver";
        }
        // Closes the trial device again, since the tests start from a state where SDL's audio is
        // not initialised.
        audio().shutdown();
    }
    void TearDown() override {
        audio().shutdown();
        engine::setLogQuiet(false);
        engine::FileUtils::instance().setSearchPaths(savedPaths_);
    }
    static Audio& audio() { return Audio::instance(); }
    // Frames until the device, opened on a thread of its own, is handed over.
    static void openDevice() {
        // One call per pretend frame, with a pause of 1 ms so that the opening thread can get on;
        // 5000 rounds give it at least about 5 s. The loop ends when the attempt is over, whether
        // or not a device opened, so callers check backend() themselves.
        for (int frame = 0; frame < 5000 && audio().deviceDeferred(); ++frame) {
            audio().openDeferredDevice();
            SDL_Delay(1);
        }
        ASSERT_FALSE(audio().deviceDeferred());
    }

private:
    std::vector<std::string> savedPaths_;
};

TEST_F(AudioDeferredTest, CallsMadeBeforeTheDeviceOpensTakeEffectWhenItOpens) {
    struct Case {
        const char* what;
        std::function<void(Audio&)> before;
        bool musicPlaying;
        bool musicPaused;
        int musicVolume; // the mixer's, 0..128
        int effectsPlaying;
        bool effectsPaused;
        int effectsVolume;
    };
    const Case cases[] = {
        {"nothing asked", [](Audio&) {}, false, false, 128, 0, false, 128},
        {"looping music at 0.7",
         [](Audio& a) {
             // 0.7 * 128 = 89.6, which the mixer is expected to hold as 90.
             a.setBackgroundMusicVolume(0.7f);
             a.playBackgroundMusic("tone.ogg", true);
         },
         true, false, 90, 0, false, 128},
        {"music started, then paused",
         [](Audio& a) {
             // Full volume, 128, is expected here although the case before set 0.7: nothing may
             // carry over from one case to the next.
             a.playBackgroundMusic("tone.ogg", true);
             a.pauseBackgroundMusic();
         },
         false, true, 128, 0, false, 128},
        {"music started, then stopped",
         [](Audio& a) {
             a.playBackgroundMusic("tone.ogg", true);
             a.stopBackgroundMusic();
         },
         false, false, 128, 0, false, 128},
        {"a looping effect at half volume",
         [](Audio& a) {
             a.setEffectsVolume(0.5f);
             // Looped so that it is still sounding when the channels are counted; a short sound
             // played once could have ended by then.
             a.playEffect("tone.ogg", true);
         },
         false, false, 128, 1, false, 64},
        {"a looping effect, effects paused",
         [](Audio& a) {
             a.playEffect("tone.ogg", true);
             a.pauseAllEffects();
         },
         false, false, 128, 1, true, 128},
        {"a looping effect, effects stopped",
         [](Audio& a) {
             a.playEffect("tone.ogg", true);
             a.stopAllEffects();
         },
         false, false, 128, 0, false, 128},
        {"effects only preloaded", [](Audio& a) { a.preloadEffect("tone.ogg"); }, false, false, 128,
         0, false, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Audio::setBackend(Audio::Backend::Mixer, /*deferred=*/true);
        ASSERT_TRUE(audio().deviceDeferred());
        c.before(audio());
        // The calls so far are merely remembered: the silent back end answers, and SDL's audio
        // subsystem has not been started.
        EXPECT_EQ(audio().backend(), Audio::Backend::Silent) << "nothing opened yet";
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

        openDevice();
        ASSERT_EQ(audio().backend(), Audio::Backend::Mixer);
        EXPECT_FALSE(audio().deviceDeferred());
        // Mix_PlayingMusic() also counts paused music, so playing here means started and not
        // paused.
        EXPECT_EQ(Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0, c.musicPlaying);
        EXPECT_EQ(Mix_PausedMusic() != 0, c.musicPaused);
        EXPECT_EQ(audio().isBackgroundMusicPlaying(), c.musicPlaying);
        EXPECT_EQ(audio().isBackgroundMusicPaused(), c.musicPaused);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.musicVolume);
        // Paused channels still count as playing, which is why the paused effect expects 1 here
        // and true on the next line.
        EXPECT_EQ(Mix_Playing(-1), c.effectsPlaying);
        EXPECT_EQ(Mix_Paused(-1) != 0, c.effectsPaused);
        // A volume of -1 asks without changing anything, and channel -1 gives the average over all
        // channels. Expecting 64 with one effect playing means the idle channels must have the new
        // volume as well.
        EXPECT_EQ(Mix_Volume(-1, -1), c.effectsVolume);
        audio().shutdown();
    }
}

TEST_F(AudioDeferredTest, EffectsPreloadedBeforeTheDeviceOpensAreDecodedAfterAndPlay) {
    Audio::setBackend(Audio::Backend::Mixer, /*deferred=*/true);
    audio().preloadEffect("tone.ogg");
    audio().preloadBackgroundMusic("tone.ogg");
    EXPECT_TRUE(audio().isEffectPreloaded("tone.ogg"));
    openDevice();
    // A few more frames after the hand-over, for the preloading asked for earlier.
    for (int frame = 0; frame < 4; ++frame) {
        audio().openDeferredDevice();
    }
    EXPECT_TRUE(audio().isEffectPreloaded("tone.ogg"));
    EXPECT_NE(audio().playEffect("tone.ogg", true), 0u);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio().playBackgroundMusic("tone.ogg", true);
    EXPECT_NE(Mix_PlayingMusic(), 0);
}

TEST_F(AudioDeferredTest, WithoutADeviceTheKeptStateStaysAsTheSilentBackEndKeepsIt) {
    // SDL cannot open a driver of this name, so the attempt fails. deviceDeferred() must turn
    // false all the same, and the music asked for is still reported as playing, at its volume, by
    // the silent back end.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio::setBackend(Audio::Backend::Mixer, /*deferred=*/true);
    audio().setBackgroundMusicVolume(0.7f);
    audio().playBackgroundMusic("tone.ogg", true);
    openDevice();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(audio().backend(), Audio::Backend::Silent);
    EXPECT_FALSE(audio().deviceDeferred()) << "tried once";
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "tone.ogg");
    EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 0.7f);
}

} // namespace
