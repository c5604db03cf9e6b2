/*
 * Drives the audio singleton through its public calls, on the Silent back-end first and on
 * SDL_mixer after that. The fixture points file lookup at a real tone and at a file that cannot be
 * decoded, and only then selects the back-end. Music tests feed runSteps a table of calls with the
 * flags expected after each, while effect tests read back the returned ids, the preload state and
 * the list of played names. The audio object and the search paths belong to the whole process, so
 * a test depends on the teardown of the one before it.
 */
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;
using engine::Audio;

// The fixture folder holds "tone.ogg", a 0.2 s sine tone. Tests also get a scratch folder with
// "junk.ogg", a file that exists but is no Ogg stream.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time from writing to, and
        // deleting, each other's folder.
        scratch_ = fs::path(::testing::TempDir()) / ("hamcam_audio_" + std::to_string(getpid()));
        fs::create_directories(scratch_);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test can open it.
        std::ofstream(scratch_ / "junk.ogg") << "this is not a sound";
        // Must be read before the next call replaces the list, or TearDown would have nothing to
        // put back.
        savedPaths_ = engine::FileUtils::instance().searchPaths();
        engine::FileUtils::instance().setSearchPaths(
            {std::string(HAMCAM_SOURCE_DIR) + "/tests/engine/fixtures", scratch_.string()});
        engine::setLogQuiet(true);
        // Selecting a back-end also drops music, effects and the played list, as
        // SwitchingBackendStartsClean checks, so the test begins from a blank state.
        Audio::setBackend(Audio::Backend::Silent);
    }
    void TearDown() override {
        // Audio goes down first, while its files still exist and the log is still quiet.
        audio().shutdown();
        engine::setLogQuiet(false);
        engine::FileUtils::instance().setSearchPaths(savedPaths_);
        fs::remove_all(scratch_);
    }

    static Audio& audio() { return Audio::instance(); }

private:
    fs::path scratch_;
    std::vector<std::string> savedPaths_;
};

// Play and PlayOnce differ only in the second argument of playBackgroundMusic; the flags expected
// after them are the same.
enum class Op { Play, PlayOnce, Pause, Resume, Stop };

// One row of a music script. Two flags are needed because there are three states: playing (true,
// false), paused (false, true) and stopped (false, false).
struct Step {
    Op op;
    bool playing; // isBackgroundMusicPlaying() after the step
    bool paused;  // isBackgroundMusicPaused() after the step
};

// Drives the music through a sequence of calls and checks both flags after each.
void runSteps(Audio& audio, std::initializer_list<Step> steps) {
    // Counts rows from 0 for the failure message, since the checks for all rows share the same two
    // source lines.
    int index = 0;
    for (const Step& step : steps) {
        switch (step.op) {
        case Op::Play:
            audio.playBackgroundMusic("tone.ogg", true);
            break;
        case Op::PlayOnce:
            audio.playBackgroundMusic("tone.ogg", false);
            break;
        case Op::Pause:
            audio.pauseBackgroundMusic();
            break;
        case Op::Resume:
            audio.resumeBackgroundMusic();
            break;
        case Op::Stop:
            audio.stopBackgroundMusic();
            break;
        }
        // EXPECT rather than ASSERT lets the later steps run, so one wrong transition can also
        // show up as failures in the rows after it.
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), step.playing) << "step " << index;
        EXPECT_EQ(audio.isBackgroundMusicPaused(), step.paused) << "step " << index;
        ++index;
    }
}

// Walks through calls that must change nothing as well as those that must. Pausing twice or
// resuming twice keeps the state, and paused music counts as not playing.
TEST_F(AudioTest, MusicStateMachine) {
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    runSteps(audio(), {
                          {Op::Resume, false, false}, // nothing to resume
                          {Op::Pause, false, false},  // nothing to pause
                          {Op::Play, true, false},
                          {Op::Pause, false, true},
                          {Op::Pause, false, true},
                          {Op::Resume, true, false},
                          {Op::Resume, true, false},
                          {Op::Pause, false, true},
                          {Op::Play, true, false}, // playing again starts afresh, unpaused
                          {Op::Stop, false, false},
                          {Op::Resume, false, false}, // a stopped track does not resume
                          {Op::PlayOnce, true, false},
                          {Op::Pause, false, true},
                          {Op::Stop, false, false},
                      });
    // A plain stop keeps the name of the track; passing true to the stop call is what clears it,
    // as the next test shows.
    EXPECT_EQ(audio().currentMusic(), "tone.ogg");
}

TEST_F(AudioTest, StopWithReleaseForgetsTheTrack) {
    audio().playBackgroundMusic("tone.ogg", true);
    audio().stopBackgroundMusic(true);
    EXPECT_EQ(audio().currentMusic(), "");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioTest, MissingMusicIsLoggedAndStopsTheOldTrack) {
    audio().playBackgroundMusic("tone.ogg", true);
    // Created after the successful play, so the count of one line below covers the failed call
    // alone.
    engine::LogCapture capture;
    audio().playBackgroundMusic("bgm_missing.ogg", true);
    EXPECT_TRUE(capture.contains("bgm_missing.ogg"));
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Leaves open which name is reported after a failure and only rules out the one that could not
    // be found.
    EXPECT_NE(audio().currentMusic(), "bgm_missing.ogg");

    // Without this the check below would search the lines of the failed play too, not just those
    // of the preload.
    capture.clear();
    audio().preloadBackgroundMusic("bgm_other.ogg");
    EXPECT_TRUE(capture.contains("bgm_other.ogg"));
}

TEST_F(AudioTest, EffectsAreRecordedInOrder) {
    audio().preloadEffect("tone.ogg");
    EXPECT_TRUE(audio().isEffectPreloaded("tone.ogg"));
    EXPECT_FALSE(audio().isEffectPreloaded("junk.ogg"));

    const unsigned first = audio().playEffect("tone.ogg");
    // The Silent back-end accepts this file because it exists. The mixer refuses the same name in
    // UndecodableFilesAreLoggedNotFatal.
    const unsigned second = audio().playEffect("junk.ogg"); // loaded on first use
    // Zero is the id that reports failure, so a started effect needs a non-zero one, and two
    // effects need different ones.
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio().isEffectPreloaded("junk.ogg"));
    EXPECT_EQ(audio().playedEffects(), (std::vector<std::string>{"tone.ogg", "junk.ogg"}));

    audio().clearPlayedEffects();
    EXPECT_TRUE(audio().playedEffects().empty());
}

TEST_F(AudioTest, MissingEffectIsLoggedAndNotRecorded) {
    engine::LogCapture capture;
    audio().preloadEffect("sound_missing.ogg");
    EXPECT_FALSE(audio().isEffectPreloaded("sound_missing.ogg"));
    EXPECT_EQ(audio().playEffect("sound_missing.ogg"), 0u);
    EXPECT_TRUE(audio().playedEffects().empty());
    // One line comes from the preload and one from the play, so a failed preload does not silence
    // the later attempt. ASSERT protects the index 1 used next.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_NE(capture.lines()[1].find("sound_missing.ogg"), std::string::npos);
}

TEST_F(AudioTest, EffectNamesCannotLeaveTheAssetFolders) {
    engine::LogCapture capture;
    // Seen from the fixtures folder this path leads back to a tone that exists, so the 0 comes
    // from the form of the name and not from a missing file.
    EXPECT_EQ(audio().playEffect("../fixtures/tone.ogg"), 0u);
    EXPECT_FALSE(capture.lines().empty());
}

TEST_F(AudioTest, PauseResumeAndStopEffects) {
    audio().playEffect("tone.ogg", true);
    audio().pauseAllEffects();
    EXPECT_TRUE(audio().effectsPaused());
    audio().resumeAllEffects();
    EXPECT_FALSE(audio().effectsPaused());
    // Stopping while paused must clear the paused flag as well, or effects would still be reported
    // as paused with none left.
    audio().pauseAllEffects();
    audio().stopAllEffects();
    EXPECT_FALSE(audio().effectsPaused());
}

TEST_F(AudioTest, UnloadForgetsTheEffect) {
    audio().preloadEffect("tone.ogg");
    audio().unloadEffect("tone.ogg");
    EXPECT_FALSE(audio().isEffectPreloaded("tone.ogg"));
    audio().unloadEffect("tone.ogg"); // twice is harmless
    // Unloading is not final: a later play loads the file again on first use.
    EXPECT_NE(audio().playEffect("tone.ogg"), 0u);
}

// Values are held to the range 0 to 1, so 1.5 becomes 1 and -0.2 becomes 0. NaN compares false
// with every number and can slip through a plain range check, so it has its own row and must end
// as 0.
TEST_F(AudioTest, VolumesAreClamped) {
    const std::pair<float, float> cases[] = {
        {0.7f, 0.7f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (auto [given, kept] : cases) {
        audio().setBackgroundMusicVolume(given);
        audio().setEffectsVolume(given);
        EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), kept) << given;
        EXPECT_FLOAT_EQ(audio().effectsVolume(), kept) << given;
    }
}

TEST_F(AudioTest, SwitchingBackendStartsClean) {
    audio().playBackgroundMusic("tone.ogg", true);
    audio().playEffect("tone.ogg");
    // The back-end is already Silent here, so this shows that choosing the same one again still
    // resets everything.
    Audio::setBackend(Audio::Backend::Silent);
    EXPECT_EQ(audio().currentMusic(), "");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().isEffectPreloaded("tone.ogg"));
    EXPECT_TRUE(audio().playedEffects().empty());
}

// The real SDL_mixer back-end on SDL's dummy audio driver: decodes and "plays" without a device.
class MixerAudioTest : public AudioTest {
protected:
    void SetUp() override {
        // Has to be set before the mixer opens its device. The last argument overwrites a value
        // already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioTest::SetUp();
        Audio::setBackend(Audio::Backend::Mixer);
        // The back-end in use tells whether the mixer really opened. GTEST_SKIP leaves SetUp and
        // skips the test body, while TearDown still runs.
        if (audio().backend() != Audio::Backend::Mixer) {
            GTEST_SKIP() << "SDL_mixer could not open the dummy audio driver";
        }
    }
};

TEST_F(MixerAudioTest, PlaysPausesAndResumesMusic) {
    audio().setBackgroundMusicVolume(0.7f);
    runSteps(audio(), {
                          {Op::Play, true, false},
                          {Op::Pause, false, true},
                          {Op::Resume, true, false},
                          {Op::Pause, false, true},
                          {Op::Stop, false, false},
                          {Op::Resume, false, false},
                          {Op::Play, true, false},
                      });
    // SDL_mixer keeps volumes as whole numbers up to 128, where 0.7 would be 89.6. The getter must
    // therefore return the value given, not one computed back from the mixer.
    EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 0.7f);
}

TEST_F(MixerAudioTest, PlaysEffects) {
    audio().preloadEffect("tone.ogg");
    EXPECT_TRUE(audio().isEffectPreloaded("tone.ogg"));
    EXPECT_NE(audio().playEffect("tone.ogg"), 0u);
    EXPECT_NE(audio().playEffect("tone.ogg", true), 0u);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    audio().unloadEffect("tone.ogg"); // while a loop of it plays
    EXPECT_FALSE(audio().isEffectPreloaded("tone.ogg"));
    // The list is a history of what was started, so unloading the effect removes neither of its
    // two entries.
    EXPECT_EQ(audio().playedEffects().size(), 2u);
}

TEST_F(MixerAudioTest, UndecodableFilesAreLoggedNotFatal) {
    engine::LogCapture capture;
    EXPECT_EQ(audio().playEffect("junk.ogg"), 0u);
    EXPECT_FALSE(audio().isEffectPreloaded("junk.ogg"));
    audio().playBackgroundMusic("junk.ogg", true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // One line for the effect and one for the music: a failed decode is reported once per call.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(capture.contains("junk.ogg"));
}

TEST_F(MixerAudioTest, ShutdownFallsBackToSilent) {
    audio().playBackgroundMusic("tone.ogg", true);
    audio().playEffect("tone.ogg", true);
    audio().shutdown();
    EXPECT_EQ(audio().backend(), Audio::Backend::Silent);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // After shutdown the object stays usable and follows the music state on the Silent back-end.
    audio().playBackgroundMusic("tone.ogg", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

} // namespace
