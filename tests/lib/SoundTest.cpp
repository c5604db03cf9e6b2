/*
 * Checks how Sound starts, pauses, resumes and replaces music and plays effects, by watching the
 * engine's Audio instance on its silent back-end. Sound keeps its own record of the track name:
 * playing the same name resumes it, another name starts that track. The sound switch and the name
 * used by resumeBGM come from the settings store, so a test writes them before the call they
 * steer. Both Sound and Audio keep state between tests, which is why SetUp loads afresh and
 * TearDown shuts the audio down.
 */
#include "lib/Sound.h"
#include "data/SoundData.h"
#include "lib/SaveDataStore.h"
#include "lib/WriteSaveData.h"

#include "engine/Audio.h"
#include "engine/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Audio;
using lib::Sound;

// A sound folder with every track and effect of data::SoundData (the silent back-end only
// checks that the files are there), and the switch on.
class SoundTest : public SaveDataStore {
protected:
    // The order matters: the base class empties the store, so the switch can only be written after
    // it, and the files and search path must be in place before loadSound preloads the effects.
    void SetUp() override {
        SaveDataStore::SetUp();
        // The process id keeps test processes that run side by side from deleting each other's
        // folder.
        dir_ = fs::path(::testing::TempDir()) / ("hamcam_sound_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        for (const auto& names :
             {data::SoundData::loadBGMData(), data::SoundData::loadSoundData()}) {
            for (const std::string& name : names) {
                // The stream is a temporary and closes at the end of the statement, so each file
                // is complete before anything looks for it.
                std::ofstream(dir_ / (name + ".ogg")) << "ogg";
            }
        }
        savedPaths_ = engine::FileUtils::instance().searchPaths();
        engine::FileUtils::instance().setSearchPaths({dir_.string()});
        Audio::setBackend(Audio::Backend::Silent);
        Sound::loadSound();
        Sound::loadBGM();
        switchSound(true);
    }
    // The audio goes down while its files still exist, and the old search paths return so that
    // later tests do not look in a deleted folder.
    void TearDown() override {
        audio().shutdown();
        engine::FileUtils::instance().setSearchPaths(savedPaths_);
        fs::remove_all(dir_);
        SaveDataStore::TearDown();
    }

    static Audio& audio() { return Audio::instance(); }
    void switchSound(bool on) { writer_.writeBoolData("Sound", on); }

    lib::WriteSaveData writer_;
    fs::path dir_;
    std::vector<std::string> savedPaths_;
};

TEST_F(SoundTest, LoadingPreloadsEveryEffectAndForgetsTheMusic) {
    for (const std::string& name : data::SoundData::loadSoundData()) {
        EXPECT_TRUE(audio().isEffectPreloaded(name + ".ogg")) << name;
    }
    // Puts a name on record first, so that loadBGM has something to forget.
    Sound::playBGM("bgm_game", true);
    Sound::loadBGM();
    EXPECT_EQ(Sound::nowPlaying(), "");
}

TEST_F(SoundTest, PlayingTheSameTrackTwiceOnlyResumesIt) {
    Sound::playBGM("bgm_game", true);
    EXPECT_EQ(audio().currentMusic(), "bgm_game.ogg");
    // No volume was passed, so this is the one playBGM falls back on.
    EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 0.7f);
    // Behind Sound's back the engine now plays another track: a second playBGM of the same name
    // that started its track again would show up here.
    audio().playBackgroundMusic("bgm_star.ogg", true);
    Sound::playBGM("bgm_game", true);
    EXPECT_EQ(audio().currentMusic(), "bgm_star.ogg");
    // The name is Sound's own record, not a question to the engine, so it does not follow the
    // switch made directly on Audio.
    EXPECT_EQ(Sound::nowPlaying(), "bgm_game");
}

TEST_F(SoundTest, StopPausesAndTheNextPlayOfThatTrackResumes) {
    Sound::playBGM("bgm_game", true);
    // The track is only paused, not unloaded, and that is what lets the next playBGM carry on with
    // it.
    Sound::stopBGM();
    EXPECT_TRUE(audio().isBackgroundMusicPaused());
    Sound::playBGM("bgm_game", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().isBackgroundMusicPaused());
}

TEST_F(SoundTest, RestartStartsTheTrackAfresh) {
    Sound::playBGM("bgm_game", true);
    audio().playBackgroundMusic("bgm_star.ogg", true);
    // The same setup as in the test of playing twice, with the opposite outcome: here the engine
    // must go back from bgm_star to bgm_game.
    Sound::playRestartBGM("bgm_game", true);
    EXPECT_EQ(audio().currentMusic(), "bgm_game.ogg");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(SoundTest, AStoppedTrackIsStartedAgainWhenResumingFindsNothing) {
    Sound::playBGM("bgm_game", true);
    // Stopped in the engine only, so Sound still has bgm_game on record. Resuming alone would
    // leave silence; playBGM has to notice that and start the track.
    audio().stopBackgroundMusic();
    Sound::playBGM("bgm_game", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().currentMusic(), "bgm_game.ogg");
}

TEST_F(SoundTest, AnotherTrackReplacesThePlayingOne) {
    Sound::playBGM("bgm_game", true);
    Sound::playBGM("bgm_star", true, 2.0f);
    EXPECT_EQ(audio().currentMusic(), "bgm_star.ogg");
    EXPECT_EQ(Sound::nowPlaying(), "bgm_star");
}

TEST_F(SoundTest, WithSoundOffNothingPlaysAndNowPlayingStays) {
    Sound::playBGM("bgm_game", true);
    // Paused before the switch goes off, so music found playing at the end could only come from
    // the playBGM call under test.
    Sound::stopBGM();
    switchSound(false);
    audio().clearPlayedEffects();
    Sound::playBGM("bgm_star", true);
    Sound::playSound("sound_button");
    EXPECT_EQ(Sound::nowPlaying(), "bgm_game");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(audio().playedEffects().empty());
}

TEST_F(SoundTest, EffectsPlayOnceWithTheExtension) {
    audio().clearPlayedEffects();
    Sound::playSound(data::SoundData::SOUND_BUTTON);
    ASSERT_EQ(audio().playedEffects().size(), 1u);
    EXPECT_EQ(audio().playedEffects()[0], "sound_button.ogg");
}

TEST_F(SoundTest, ResumeRestartsOnlyAStoredTrack) {
    Sound::playBGM("bgm_game", true);
    Sound::stopBGM();
    Sound::resumeBGM(); // "ResumeBGMName" is empty
    EXPECT_TRUE(audio().isBackgroundMusicPaused());

    // The stored name wins over the track on record: bgm_game is paused at this point, yet
    // bgm_star starts and becomes the current name.
    writer_.writeStringData("ResumeBGMName", "bgm_star");
    Sound::resumeBGM();
    EXPECT_EQ(audio().currentMusic(), "bgm_star.ogg");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(Sound::nowPlaying(), "bgm_star");
}

TEST_F(SoundTest, ANamelessTrackIsIgnored) {
    // "" equals the nothing-playing marker; it must not send the restart path round forever.
    Sound::playBGM("", true);
    // Null names are dropped in the same way, for music and for effects.
    Sound::playBGM(nullptr, true);
    Sound::playSound(nullptr);
    EXPECT_EQ(Sound::nowPlaying(), "");
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

} // namespace
