#pragma once

#include "FrameStats.h"
#include "ScriptPlayer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
        // The pictures of the later downloads, one "path width height package" a line (paths
        // under assetsFolder; a line without a package is the shared rest's); "" or a missing
        // file when everything came in the first.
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
    // Whether pictures of a download the page was asked for are still to come.
    bool picturesComing() const;
    // The downloads asked of the page so far, in order ("rest", "en-first", ...).
    const std::vector<std::string>& packagesAsked() const { return asked_; }

private:
    Page() = default;
    void openStore();
    // Tells the engine which pictures come later, from the list in the first download.
    void expectPictures(const Options& options);
    // Asks the page for the shared rest and the packages of the language the game speaks, each
    // once; a language's pictures come only when the game speaks it.
    void askForPackages();
    // Hands the engine the pictures of every package whose files are there now.
    void takeArrivedPackages();
    // After every frame: the script's next commands, and the save's sync when the frame's commit
    // wrote to the store.
    void afterFrame();
    void syncIfWritten();

    std::unique_ptr<engine::Host> host_;
    std::unique_ptr<ScriptPlayer> script_;
    desktop::FrameStats frameStats_;
    bool storeInMemory_ = false;
    std::uint64_t syncsSeen_ = 0;
    // A later download's pictures, by its name.
    struct Package {
        std::set<std::string> paths;
        // One of its pictures, looked for after every frame: a download's files are all written
        // at once, so this one being there means every one is.
        std::string marker;
        bool asked = false;
    };
    std::map<std::string, Package> coming_;
    std::vector<std::string> asked_;
    std::string languageAsked_;
};

} // namespace web
