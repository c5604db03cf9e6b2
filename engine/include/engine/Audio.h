#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Background music and preloaded sound effects. File names are looked up through FileUtils.
//
// Two back-ends keep the same bookkeeping, so a test can ask what is playing:
// - Silent (the default, for headless runs and tests) plays nothing but checks that each file
//   exists, so a missing sound shows up as a log line. Music it starts counts as playing until it
//   is stopped or paused, since without decoding there is no end to reach.
// - Mixer plays through SDL_mixer; non-looping music stops being "playing" when it ends.
// A missing or undecodable file writes one log line naming it and is otherwise ignored.
class Audio {
public:
    enum class Backend { Silent, Mixer };

    static Audio& instance();
    // Picks the back-end. Switching releases everything the previous one held and starts from a
    // clean state. If the audio device cannot be opened, logs one line and stays Silent.
    // Deferred (Mixer only): the device is opened by the first openDeferredDevice() instead, and
    // until then the calls are kept as the Silent back-end keeps them: the music asked for (and
    // whether it loops or is paused), the volumes, the effects preloaded, and the effects played
    // (the latest few), which then start.
    static void setBackend(Backend backend, bool deferred = false);
    // Called once a frame: the first call starts opening a deferred device on a thread of its
    // own; the call that finds it open hands it everything kept, and the calls after load the
    // effects preloaded meanwhile, a couple a call, so no frame stalls on them. Does nothing
    // without a deferred device.
    void openDeferredDevice();
    // True until the deferred device has been opened (or found missing) and handed over.
    bool deviceDeferred() const { return deferred_; }
    Backend backend() const { return backend_; }

    void preloadBackgroundMusic(const std::string& file);
    // Starts the track from the beginning (stopping any other); loop repeats it forever.
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    // Continues paused music; does nothing when the music was stopped or never started.
    void resumeBackgroundMusic();
    // False while paused.
    bool isBackgroundMusicPlaying() const;
    // 0 (silent) to 1 (full); values outside are clamped, NaN is 0.
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    // Plays an effect (loading it first if needed). Returns an id for the play, 0 when the file
    // could not be played.
    unsigned playEffect(const std::string& file, bool loop = false);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void unloadEffect(const std::string& file);

    // The name given to the last playBackgroundMusic that found its file; "" after a release.
    const std::string& currentMusic() const { return currentMusic_; }
    bool isBackgroundMusicPaused() const { return musicPaused_; }
    bool isEffectPreloaded(const std::string& file) const;
    // Names of the effects played, oldest first (a long run keeps only the most recent ones).
    const std::vector<std::string>& playedEffects() const { return playedEffects_; }
    void clearPlayedEffects() { playedEffects_.clear(); }
    bool effectsPaused() const { return effectsPaused_; }

    // Stops all sound, frees every loaded file and closes the device. The back-end falls back to
    // Silent; call at exit.
    void shutdown();

    struct Mixer;   // the SDL_mixer side, defined where SDL is used
    struct Opening; // a deferred device being opened

private:
    Audio();
    ~Audio();

    // Full path of a sound file, or "" after logging why it cannot be used.
    std::string resolve(const std::string& file, const char* what) const;
    bool loadMusic(const std::string& file);
    bool loadEffect(const std::string& file);
    void resetState();

    Backend backend_ = Backend::Silent;
    bool deferred_ = false; // a Mixer device waits for openDeferredDevice()
    std::unique_ptr<Opening> opening_;
    bool loadingKept_ = false; // effects preloaded before the device opened are being loaded
    bool musicLoop_ = false;   // how the current music was started
    std::set<std::string> preloadedMusic_;
    struct KeptPlay {
        std::string file;
        bool loop;
    };
    std::vector<KeptPlay> keptPlays_; // effects played while the device was deferred
    std::unique_ptr<Mixer> mixer_;    // set while the Mixer back-end is open

    std::string currentMusic_;
    bool musicStarted_ = false; // started and not stopped since (Silent back-end's notion of play)
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;

    std::set<std::string> loadedEffects_;
    std::vector<std::string> playedEffects_;
    bool effectsPaused_ = false;
    float effectsVolume_ = 1.0f;
    unsigned nextEffectId_ = 1;
};

} // namespace engine
