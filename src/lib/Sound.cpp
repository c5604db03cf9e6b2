/*
 * Plays effects and music by adding a file extension to a bare name and handing the result to the
 * engine's audio object. Each play call sets the extension if needed, then checks the sound switch
 * and the name. For music, nowPlaying_ decides between starting a file and continuing a paused
 * one: stopBGM leaves it set, while a restart clears it first.
 */
#include "lib/Sound.h"

#include "data/CommonDataKey.h"
#include "data/SoundData.h"
#include "lib/SingletonReadSaveData.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace lib {

namespace {

constexpr float MUSIC_VOLUME = 0.7f;

// Read from the store on each call, so a flipped switch counts from the next play. An absent key
// reads as false, which means silence until the default has been written.
bool soundOn() {
    return SingletonReadSaveData::getInstance()->readBoolData(
        data::CommonDataKey::DATAKEY_BOOL_SOUND);
}

// A track or effect needs a name: an empty one would name no file, and for music it would equal
// the "nothing playing" marker and make the restart path call itself forever.
bool usableName(const char* name, const char* what) {
    if (name == nullptr || name[0] == '\0') {
        engine::log("Sound: %s without a name ignored", what);
        return false;
    }
    return true;
}

} // namespace

void Sound::initFileExtension() {
    soundExtension_ = ".ogg";
    musicExtension_ = ".ogg";
}

void Sound::loadSound() {
    if (soundExtension_.empty()) {
        initFileExtension();
    }
    for (const std::string& name : data::SoundData::loadSoundData()) {
        const std::string file = name + soundExtension_;
        engine::Audio::instance().preloadEffect(file);
        engine::log("Load Sound : %s", file.c_str());
    }
}

void Sound::loadBGM() {
    if (musicExtension_.empty()) {
        initFileExtension();
    }
    for (const std::string& name : data::SoundData::loadBGMData()) {
        const std::string file = name + musicExtension_;
        engine::Audio::instance().preloadBackgroundMusic(file);
        engine::log("LOAD BGM : %s", file.c_str());
    }
    // No track counts as current after preloading, so the next playBGM starts its file whatever
    // the name.
    nowPlaying_.clear();
}

void Sound::playSound(const char* name) {
    if (soundExtension_.empty()) {
        initFileExtension();
    }
    // The switch is tested first, so with sound off a missing name is not logged.
    if (!soundOn() || !usableName(name, "effect")) {
        return;
    }
    const std::string file = name + soundExtension_;
    engine::Audio::instance().playEffect(file, false);
    engine::log("Sound Play : %s", file.c_str());
}

void Sound::playBGM(const char* name, bool loop, float pitch) {
    if (musicExtension_.empty()) {
        initFileExtension();
    }
    if (!soundOn() || !usableName(name, "music")) {
        return;
    }
    engine::Audio& audio = engine::Audio::instance();
    // Compares the text, not the pointers, and needs a non-null name, which usableName has ensured
    // above.
    if (nowPlaying_ != name) {
        stopBGM();
        audio.setBackgroundMusicVolume(MUSIC_VOLUME);
        audio.playBackgroundMusic(name + musicExtension_, loop);
        SingletonReadSaveData::getInstance()->readStringData(
            data::CommonDataKey::DATAKEY_STR_RESUME_BGM_NAME);
        engine::SettingsStore::instance().flush();
    } else {
        audio.setBackgroundMusicVolume(MUSIC_VOLUME);
        audio.resumeBackgroundMusic();
        // If nothing plays even after the resume, the track is started anew. The nested playBGM
        // call finds nowPlaying_ empty and takes the branch above, so this goes only one level
        // deep.
        if (!audio.isBackgroundMusicPlaying()) {
            playRestartBGM(name, loop);
        }
    }
    nowPlaying_ = name;
    engine::log("PLAY NAME: %s Pitch: %f", name, static_cast<double>(pitch));
}

void Sound::playBGM(const char* name, bool loop) {
    playBGM(name, loop, 1.0f);
}

// The name must not point into the text of nowPlaying(), which is emptied before the name is used.
void Sound::playRestartBGM(const char* name, bool loop) {
    nowPlaying_.clear();
    playBGM(name, loop);
}

void Sound::stopBGM() {
    engine::Audio& audio = engine::Audio::instance();
    if (audio.isBackgroundMusicPlaying()) {
        audio.pauseBackgroundMusic();
    }
}

void Sound::resumeBGM() {
    const std::string name = SingletonReadSaveData::getInstance()->readStringData(
        data::CommonDataKey::DATAKEY_STR_RESUME_BGM_NAME);
    if (name.empty()) {
        return;
    }
    stopBGM();
    // Without this, a stored name equal to the current one would be resumed instead of started
    // from the beginning.
    nowPlaying_.clear();
    playBGM(name.c_str(), true);
}

} // namespace lib
