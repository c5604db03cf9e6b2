#include "engine/Audio.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <thread>

namespace engine {

namespace {

// A long run plays many thousands of effects; the record keeps the latest ones only.
constexpr size_t kPlayedEffectsLimit = 4096;

// NaN is silence: std::clamp would keep it, and the mixer's integer volume made from it would be
// undefined.
float clampVolume(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// Adding 0.5 rounds to the nearest step instead of down: 0.7 * 128 = 89.6 becomes 90, not 89.
// Clamping first keeps the result within 0 to MIX_MAX_VOLUME.
int mixerVolume(float v) {
    return static_cast<int>(clampVolume(v) * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

struct Audio::Mixer {
    std::map<std::string, Mix_Music*> music;
    std::map<std::string, Mix_Chunk*> chunks;

    // Null, with the log line's text in `error`, when there is no device. Logs nothing, so it
    // may run on a thread of its own.
    static std::unique_ptr<Mixer> open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("audio: no sound device (") + SDL_GetError() + "), sound is off";
            return nullptr;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error = std::string("audio: no sound device (") + Mix_GetError() + "), sound is off";
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(16);
        return std::make_unique<Mixer>();
    }

    static std::unique_ptr<Mixer> open() {
        std::string error;
        std::unique_ptr<Mixer> mixer = open(error);
        if (mixer == nullptr) {
            engine::log("%s", error.c_str());
        }
        return mixer;
    }

    // The order matters: playback halts before the sounds it reads are freed, and they are freed
    // while the mixer is still open.
    void close() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [name, chunk] : chunks) {
            Mix_FreeChunk(chunk);
        }
        chunks.clear();
        for (auto& [name, track] : music) {
            Mix_FreeMusic(track);
        }
        music.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Music* findMusic(const std::string& name) const {
        auto it = music.find(name);
        return it == music.end() ? nullptr : it->second;
    }
};

// A device being opened off the main thread: finding none can take a tenth of a second (a sound
// system asked for a card that is not there), which a frame of the logo must not wait for.
struct Audio::Opening {
    std::thread thread;
    std::atomic<bool> done{false};
    std::unique_ptr<Mixer> mixer;
    std::string error;

    ~Opening() {
        if (thread.joinable()) {
            thread.join();
        }
        if (mixer != nullptr) {
            mixer->close(); // never taken over: shut down before it opened
        }
    }
};

Audio& Audio::instance() {
    // Never destroyed: the device is closed by shutdown(), not by static destruction, which may
    // run after SDL itself has been shut down.
    static Audio* audio = new Audio();
    return *audio;
}

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::setBackend(Backend backend, bool deferred) {
    Audio& audio = instance();
    audio.shutdown();
    if (backend == Backend::Mixer && deferred) {
        audio.deferred_ = true;
        return;
    }
    if (backend == Backend::Mixer) {
        audio.mixer_ = Mixer::open();
        if (audio.mixer_ != nullptr) {
            audio.backend_ = Backend::Mixer;
            Mix_VolumeMusic(mixerVolume(audio.musicVolume_));
            Mix_Volume(-1, mixerVolume(audio.effectsVolume_));
        }
    }
}

void Audio::openDeferredDevice() {
    if (loadingKept_ && mixer_ != nullptr) {
        // Two a frame: decoding an effect takes a few milliseconds.
        int loaded = 0;
        for (const std::string& file : std::set<std::string>(loadedEffects_)) {
            if (mixer_->chunks.count(file) == 0) {
                if (loaded == 2) {
                    return;
                }
                loadedEffects_.erase(file);
                loadEffect(file);
                ++loaded;
            }
        }
        loadingKept_ = false;
        return;
    }
    if (!deferred_) {
        return;
    }
    if (opening_ == nullptr) {
        opening_ = std::make_unique<Opening>();
        Opening* opening = opening_.get();
        opening->thread = std::thread([opening] {
            opening->mixer = Mixer::open(opening->error);
            SDL_TLSCleanup(); // SDL's error text for this thread
            opening->done.store(true);
        });
        return;
    }
    if (!opening_->done.load()) {
        return;
    }
    opening_->thread.join();
    mixer_ = std::move(opening_->mixer);
    const std::string error = std::move(opening_->error);
    opening_.reset();
    deferred_ = false;
    if (mixer_ == nullptr) {
        engine::log("%s", error.c_str());
        keptPlays_.clear();
        return; // stays Silent, with everything kept as it was
    }
    backend_ = Backend::Mixer;
    // The mixer's paused flag outlives a closed device; music started here must not start paused.
    Mix_ResumeMusic();
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    Mix_Volume(-1, mixerVolume(effectsVolume_));
    for (const std::string& file : preloadedMusic_) {
        loadMusic(file);
    }
    if (musicStarted_ && !currentMusic_.empty()) {
        const bool paused = musicPaused_;
        if (!loadMusic(currentMusic_) ||
            Mix_PlayMusic(mixer_->findMusic(currentMusic_), musicLoop_ ? -1 : 0) != 0) {
            musicStarted_ = false;
            musicPaused_ = false;
        } else if (paused) {
            Mix_PauseMusic();
        }
    }
    const std::vector<KeptPlay> plays = std::move(keptPlays_);
    keptPlays_.clear();
    for (const KeptPlay& play : plays) {
        if (loadEffect(play.file)) {
            Mix_PlayChannel(-1, mixer_->chunks[play.file], play.loop ? -1 : 0);
        }
    }
    if (effectsPaused_) {
        Mix_Pause(-1);
    }
    loadingKept_ = true;
}

void Audio::shutdown() {
    opening_.reset();
    if (mixer_ != nullptr) {
        mixer_->close();
        mixer_.reset();
    }
    backend_ = Backend::Silent;
    deferred_ = false;
    loadingKept_ = false;
    resetState();
}

void Audio::resetState() {
    currentMusic_.clear();
    musicStarted_ = false;
    musicPaused_ = false;
    musicLoop_ = false;
    musicVolume_ = 1.0f;
    preloadedMusic_.clear();
    keptPlays_.clear();
    loadedEffects_.clear();
    playedEffects_.clear();
    effectsPaused_ = false;
    effectsVolume_ = 1.0f;
    nextEffectId_ = 1;
}

std::string Audio::resolve(const std::string& file, const char* what) const {
    std::string path = FileUtils::instance().fullPathForFilename(file);
    if (path.empty()) {
        engine::log("audio: %s file %s not found", what, file.c_str());
    }
    return path;
}

// --- music ---

bool Audio::loadMusic(const std::string& file) {
    // Only a decoded track counts as loaded, so without a mixer each call checks again that the
    // file exists.
    if (mixer_ != nullptr && mixer_->findMusic(file) != nullptr) {
        return true;
    }
    const std::string path = resolve(file, "music");
    if (path.empty()) {
        return false;
    }
    if (mixer_ != nullptr) {
        Mix_Music* track = Mix_LoadMUS(path.c_str());
        if (track == nullptr) {
            engine::log("audio: music file %s cannot be decoded (%s)", file.c_str(),
                        Mix_GetError());
            return false;
        }
        mixer_->music[file] = track;
    }
    return true;
}

void Audio::preloadBackgroundMusic(const std::string& file) {
    if (loadMusic(file) && deferred_) {
        preloadedMusic_.insert(file);
    }
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    stopBackgroundMusic();
    if (!loadMusic(file)) {
        return;
    }
    if (mixer_ != nullptr && Mix_PlayMusic(mixer_->findMusic(file), loop ? -1 : 0) != 0) {
        engine::log("audio: music file %s cannot be played (%s)", file.c_str(), Mix_GetError());
        return;
    }
    currentMusic_ = file;
    musicStarted_ = true;
    musicPaused_ = false;
    musicLoop_ = loop;
}

void Audio::stopBackgroundMusic(bool releaseData) {
    if (mixer_ != nullptr) {
        Mix_HaltMusic();
        // Mix_HaltMusic does not clear the paused flag; a later play would start paused.
        Mix_ResumeMusic();
    }
    musicStarted_ = false;
    musicPaused_ = false;
    // The handle is freed only after the halt above. Clearing the name makes a second release do
    // nothing, while a stop without release keeps both the name and the decoded track.
    if (releaseData && !currentMusic_.empty()) {
        if (mixer_ != nullptr) {
            if (Mix_Music* track = mixer_->findMusic(currentMusic_)) {
                Mix_FreeMusic(track);
                mixer_->music.erase(currentMusic_);
            }
        }
        currentMusic_.clear();
    }
}

void Audio::pauseBackgroundMusic() {
    // Pausing music that is not playing leaves the flag unset, so a later resume has nothing to
    // act on.
    if (!isBackgroundMusicPlaying()) {
        return;
    }
    if (mixer_ != nullptr) {
        Mix_PauseMusic();
    }
    musicPaused_ = true;
}

void Audio::resumeBackgroundMusic() {
    if (!musicPaused_) {
        return;
    }
    if (mixer_ != nullptr) {
        Mix_ResumeMusic();
    }
    musicPaused_ = false;
}

bool Audio::isBackgroundMusicPlaying() const {
    // The flag is checked first because Mix_PlayingMusic also reports a paused track as playing.
    // Without a mixer nothing ever reaches its end, so a started track counts as playing until it
    // is paused or stopped.
    if (musicPaused_ || !musicStarted_) {
        return false;
    }
    return mixer_ == nullptr || Mix_PlayingMusic() != 0;
}

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (mixer_ != nullptr) {
        Mix_VolumeMusic(mixerVolume(musicVolume_));
    }
}

// --- effects ---

bool Audio::loadEffect(const std::string& file) {
    // With a device, loaded means decoded; effects preloaded before it opened are decoded later.
    if (mixer_ != nullptr ? mixer_->chunks.count(file) != 0 : loadedEffects_.count(file) != 0) {
        return true;
    }
    const std::string path = resolve(file, "sound effect");
    if (path.empty()) {
        return false;
    }
    if (mixer_ != nullptr) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            engine::log("audio: sound effect file %s cannot be decoded (%s)", file.c_str(),
                        Mix_GetError());
            return false;
        }
        mixer_->chunks[file] = chunk;
    }
    loadedEffects_.insert(file);
    return true;
}

void Audio::preloadEffect(const std::string& file) {
    loadEffect(file);
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    if (!loadEffect(file)) {
        return 0;
    }
    if (mixer_ != nullptr) {
        // Running out of channels only drops this play; it is not worth a log line per frame.
        if (Mix_PlayChannel(-1, mixer_->chunks[file], loop ? -1 : 0) < 0) {
            return 0;
        }
    } else if (deferred_) {
        // The latest few; an effect played long before the device opened is not worth a queue.
        constexpr std::size_t kKeptPlays = 8;
        if (keptPlays_.size() >= kKeptPlays) {
            keptPlays_.erase(keptPlays_.begin());
        }
        keptPlays_.push_back(KeptPlay{file, loop});
    }
    if (playedEffects_.size() >= kPlayedEffectsLimit) {
        playedEffects_.erase(playedEffects_.begin(),
                             playedEffects_.begin() + kPlayedEffectsLimit / 2);
    }
    playedEffects_.push_back(file);
    return nextEffectId_++;
}

void Audio::pauseAllEffects() {
    if (mixer_ != nullptr) {
        Mix_Pause(-1);
    }
    effectsPaused_ = true;
}

void Audio::resumeAllEffects() {
    if (mixer_ != nullptr) {
        Mix_Resume(-1);
    }
    effectsPaused_ = false;
}

void Audio::stopAllEffects() {
    if (mixer_ != nullptr) {
        Mix_HaltChannel(-1);
    }
    keptPlays_.clear();
    effectsPaused_ = false;
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    if (mixer_ != nullptr) {
        Mix_Volume(-1, mixerVolume(effectsVolume_));
    }
}

void Audio::unloadEffect(const std::string& file) {
    // Forgetting the name also makes the next play load the file again; a name that was never
    // loaded ends here.
    if (loadedEffects_.erase(file) == 0) {
        return;
    }
    if (mixer_ != nullptr) {
        auto it = mixer_->chunks.find(file);
        if (it != mixer_->chunks.end()) {
            // A chunk must not be freed while a channel still plays it.
            for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
                if (Mix_GetChunk(channel) == it->second) {
                    Mix_HaltChannel(channel);
                }
            }
            Mix_FreeChunk(it->second);
            mixer_->chunks.erase(it);
        }
    }
}

bool Audio::isEffectPreloaded(const std::string& file) const {
    return loadedEffects_.count(file) != 0;
}

} // namespace engine
