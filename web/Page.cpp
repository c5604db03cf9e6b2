/*
 * Runs the game inside a browser page, with its save in a folder that is synced after writes and
 * its pictures partly arriving in later downloads. start sets up files, store, optional script and
 * host, and must succeed before run enters the window loop. After each frame, afterFrame asks for
 * the current language's packages, takes in those that have arrived, steps the script and syncs
 * new writes. A package stays in `coming_` from the reading of the list until its marker file
 * exists.
 */
#include "Page.h"

#include "SaveFolder.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"
#include "lib/Language.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

// The page (page.js) loads the named package's loader, once.
EM_JS(void, hamcam_ask_page_for, (const char* name), {
    if (Module.hamcamFetch) {
        // `name` is an address in the module's memory, so it is turned into a JavaScript string
        // first. A page without hamcamFetch is simply not asked.
        Module.hamcamFetch(UTF8ToString(name));
    }
});

namespace web {

Page& Page::instance() {
    static Page page;
    return page;
}

void Page::openStore() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (!saveFolderReady()) {
        // An empty name is the store's own way to keep the settings in memory for the run.
        const std::string why = saveFolderError();
        engine::log("web: the browser keeps no save (%s)", why.c_str());
        store.open("");
        storeInMemory_ = true;
        showUnsavedNotice(why);
        return;
    }
    engine::FileUtils::instance().setWritablePath(kSaveFolder);
    const std::string file = std::string(kSaveFolder) + "settings.sqlite";
    // A store that opens but has no path is treated as one in memory too, so the player is told in
    // both cases.
    if (!store.open(file) || store.path().empty()) {
        storeInMemory_ = true;
        showUnsavedNotice("the store " + file + " cannot be opened");
    }
    // The count after opening is the baseline, so syncs made by the opening itself do not look
    // like new writes.
    syncsSeen_ = store.syncCount();
}

void Page::expectPictures(const Options& options) {
    std::ifstream in(options.comingList);
    std::map<std::string, engine::Size> sizes;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string path;
        float width = 0;
        float height = 0;
        std::string package;
        // A line holds path, width, height and perhaps a package, as in "ui/a.png 64 32 ja-first".
        // Lines without the first three are skipped, and a missing package means "rest".
        if (!(fields >> path >> width >> height) || path.empty()) {
            continue;
        }
        if (!(fields >> package)) {
            package = "rest";
        }
        const std::string full = options.assetsFolder + "/" + path;
        // The folders are there from the start, so the search paths take them.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path(), ignored);
        sizes.emplace(full, engine::Size(width, height));
        Package& entry = coming_[package];
        // The first picture listed stands for the whole package: once that file exists,
        // takeArrivedPackages reports all its paths as arrived. The files of a package therefore
        // have to appear together.
        if (entry.paths.empty()) {
            entry.marker = full;
        }
        entry.paths.insert(full);
    }
    if (sizes.empty()) {
        return;
    }
    // Logged before the map is moved away on the next line.
    engine::log("web: %zu pictures come in %zu later downloads", sizes.size(), coming_.size());
    engine::TextureCache::instance().expectPictures(std::move(sizes));
}

void Page::askForPackages() {
    const std::string language = lib::Language::name(lib::Language::current());
    // This runs after each frame, so an unchanged language ends it at once.
    if (language == languageAsked_) {
        return;
    }
    languageAsked_ = language;
    // For "ja" the order is "rest", "ja-first", "ja-rest". A name not in `coming_` was never
    // listed or has already arrived.
    for (const std::string& name : {std::string("rest"), language + "-first", language + "-rest"}) {
        const auto found = coming_.find(name);
        if (found == coming_.end() || found->second.asked) {
            continue;
        }
        // Kept with the package, so switching to another language and back does not fetch it
        // twice.
        found->second.asked = true;
        asked_.push_back(name);
        engine::log("web: the game speaks %s; the page fetches %s", language.c_str(), name.c_str());
        hamcam_ask_page_for(name.c_str());
    }
}

void Page::takeArrivedPackages() {
    for (auto it = coming_.begin(); it != coming_.end();) {
        std::error_code ignored;
        // A package the page fetched on its own (the first part of the language it guessed)
        // counts as well as one the game asked for.
        if (!std::filesystem::exists(it->second.marker, ignored)) {
            ++it;
            continue;
        }
        engine::log("web: the pictures of %s are here", it->first.c_str());
        // The paths are handed over before the erase that destroys them. Once erased, the package
        // no longer counts in picturesComing and is not asked for again.
        engine::TextureCache::instance().picturesArrived(it->second.paths);
        it = coming_.erase(it);
    }
}

bool Page::picturesComing() const {
    for (const auto& [name, package] : coming_) {
        // Packages of languages that were not asked for may never come, so they do not count as
        // being on their way.
        if (package.asked) {
            return true;
        }
    }
    return false;
}

bool Page::start(const Options& options, engine::Application& app) {
    engine::FileUtils& files = engine::FileUtils::instance();
    expectPictures(options);
    // Packages already in place before the start are taken off the list here, so they are not
    // asked for later.
    takeArrivedPackages();
    files.setSearchPaths({});
    files.addAssetRoot(options.assetsFolder);
    openStore();

    desktop::Script script;
    if (!options.scriptFile.empty()) {
        std::string error;
        // Loaded before the host exists, so a script that cannot be read ends the start before the
        // game launches.
        if (!desktop::loadScript(options.scriptFile, script, error)) {
            engine::log("web: %s", error.c_str());
            return false;
        }
        // As a runner's --clock does: the script may set or move the game's clock.
        engine::clock::setFakeNow(engine::clock::now());
    }

    frameStats_.start();
    host_ = engine::Host::create(engine::Host::Mode::Window);
    if (!host_) {
        return false;
    }
    if (!host_->launch(app)) {
        engine::log("web: the game did not start");
        return false;
    }
    if (!options.scriptFile.empty()) {
        script_ = std::make_unique<ScriptPlayer>(*host_, std::move(script), options.shotFolder);
        // The first step is taken before the loop; afterFrame takes the following ones, one a
        // frame.
        script_->step();
    }
    return true;
}

// Needs a start that returned true, since `host_` is used without a check.
void Page::run() {
    host_->runWindowLoop([this] {
        afterFrame();
        return true;
    });
}

void Page::afterFrame() {
    // After the frame, which may have switched the language (a stored choice read, the option
    // screen's switch): its pictures waiting now wait at most for the downloads asked for here.
    askForPackages();
    takeArrivedPackages();
    // A failed script leaves the Playing state, so its error is logged once and it is not stepped
    // again.
    if (script_ && script_->state() == ScriptPlayer::State::Playing) {
        script_->step();
        if (script_->state() == ScriptPlayer::State::Failed) {
            engine::log("web: %s", script_->error().c_str());
        }
    }
    // Last, so that writes made by the frame or by the script's step are included.
    syncIfWritten();
}

void Page::syncIfWritten() {
    const std::uint64_t syncs = engine::SettingsStore::instance().syncCount();
    // Several writes since the last look cost one sync: a count gone from 4 to 6 copies the folder
    // once. A store in memory has nothing to copy.
    if (syncs != syncsSeen_ && !storeInMemory_) {
        syncSaveFolder();
    }
    syncsSeen_ = syncs;
}

void Page::setHidden(bool hidden) {
    if (!host_) {
        return;
    }
    if (hidden) {
        host_->enterBackground();
    } else {
        host_->enterForeground();
    }
    // A browser may stop giving frames to a hidden page, so what was written on the way to the
    // background is synced now and not left to afterFrame.
    syncIfWritten();
}

std::uint64_t Page::frames() const {
    return host_ ? host_->framesRun() : 0;
}

} // namespace web
