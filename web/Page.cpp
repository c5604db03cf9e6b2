#include "Page.h"

#include "SaveFolder.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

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
    if (!store.open(file) || store.path().empty()) {
        storeInMemory_ = true;
        showUnsavedNotice("the store " + file + " cannot be opened");
    }
    syncsSeen_ = store.syncCount();
}

void Page::expectPictures(const Options& options) {
    std::ifstream in(options.comingList);
    std::map<std::string, engine::Size> coming;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string path;
        float width = 0;
        float height = 0;
        if (!(fields >> path >> width >> height) || path.empty()) {
            continue;
        }
        const std::string full = options.assetsFolder + "/" + path;
        // The folders are there from the start, so the search paths take them.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path(), ignored);
        coming.emplace(full, engine::Size(width, height));
    }
    if (coming.empty()) {
        return;
    }
    firstComing_ = coming.begin()->first;
    engine::log("web: %zu pictures come in the second download", coming.size());
    engine::TextureCache::instance().expectPictures(std::move(coming));
}

bool Page::start(const Options& options, engine::Application& app) {
    engine::FileUtils& files = engine::FileUtils::instance();
    expectPictures(options);
    files.setSearchPaths({});
    files.addAssetRoot(options.assetsFolder);
    openStore();

    desktop::Script script;
    if (!options.scriptFile.empty()) {
        std::string error;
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
        script_->step();
    }
    return true;
}

void Page::run() {
    host_->runWindowLoop([this] {
        afterFrame();
        return true;
    });
}

void Page::afterFrame() {
    std::error_code ignored;
    if (!firstComing_.empty() && std::filesystem::exists(firstComing_, ignored)) {
        firstComing_.clear();
        engine::log("web: the second download's pictures are here");
        engine::TextureCache::instance().picturesArrived();
    }
    if (script_ && script_->state() == ScriptPlayer::State::Playing) {
        script_->step();
        if (script_->state() == ScriptPlayer::State::Failed) {
            engine::log("web: %s", script_->error().c_str());
        }
    }
    syncIfWritten();
}

void Page::syncIfWritten() {
    const std::uint64_t syncs = engine::SettingsStore::instance().syncCount();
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
    syncIfWritten();
}

std::uint64_t Page::frames() const {
    return host_ ? host_->framesRun() : 0;
}

} // namespace web
