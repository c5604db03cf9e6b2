#pragma once

#include <string>

namespace lib {

// Music and sound effects by name (without extension), obeying the player's sound switch and
// remembering the music now playing so that playing it again only resumes it.
class Sound {
public:
    static void initFileExtension();
    // Preload every effect / every track of data::SoundData.
    static void loadSound();
    static void loadBGM();

    static void playSound(const char* name);
    // pitch only shows in the log line.
    static void playBGM(const char* name, bool loop, float pitch);
    static void playBGM(const char* name, bool loop);
    // Starts the track from the beginning even if it is the one now playing.
    static void playRestartBGM(const char* name, bool loop);
    // Pauses the music, so that a later playBGM of the same name continues it.
    static void stopBGM();
    // Restarts the music named in "ResumeBGMName", if any.
    static void resumeBGM();

    // The music last started, without extension; "" before any.
    static const std::string& nowPlaying() { return nowPlaying_; }

private:
    inline static std::string soundExtension_;
    inline static std::string musicExtension_;
    inline static std::string nowPlaying_;
};

} // namespace lib
