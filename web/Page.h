#pragma once

#include "FrameStats.h"
#include "ScriptPlayer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Application;
class Host;
} // namespace engine

namespace web {

// The game's run in the page, from main() to the tab's end: the host on the page's canvas, the
// script being played (when the page was opened with one), the frame times and the save's sync.
// One per page; the page's hooks (PageHooks.cpp) read it.
class Page {
public:
    struct Options {
        std::string assetsFolder = "/assets";
        std::string scriptFile; // "" for none
        std::string shotFolder = "/shots";
        // The pictures of the second download, one "path width height" a line (paths under
        // assetsFolder); "" or a missing file when everything came in the first.
        std::string comingList = "/web/coming.txt";
    };

    static Page& instance();

    // Opens the store in the save folder (in memory, with a notice on the page, when the folder
    // or the store cannot be had), starts the host and launches the app. False when the game
    // cannot start; the reason is in the log.
    bool start(const Options& options, engine::Application& app);
    // Hands the frames to the browser's loop; never returns.
    void run();

    // The page was hidden (true) or shown again: the app goes to the background or comes back,
    // and what it saved on the way is copied out at once.
    void setHidden(bool hidden);

    engine::Host* host() { return host_.get(); }
    const ScriptPlayer* script() const { return script_.get(); }
    const desktop::FrameStats& frameStats() const { return frameStats_; }
    bool storeInMemory() const { return storeInMemory_; }
    // Frames run since the start.
    std::uint64_t frames() const;
    // Whether the second download's pictures are still to come.
    bool picturesComing() const { return !firstComing_.empty(); }

private:
    Page() = default;
    void openStore();
    // Tells the engine which pictures come later, from the list in the first download.
    void expectPictures(const Options& options);
    // After every frame: the script's next commands, and the save's sync when the frame's commit
    // wrote to the store.
    void afterFrame();
    void syncIfWritten();

    std::unique_ptr<engine::Host> host_;
    std::unique_ptr<ScriptPlayer> script_;
    desktop::FrameStats frameStats_;
    bool storeInMemory_ = false;
    std::uint64_t syncsSeen_ = 0;
    // One picture of the second download, looked for after every frame: the download's files
    // are all written at once, so this one being there means every one is.
    std::string firstComing_;
};

} // namespace web
