// What the page's scripts may ask the game (web/page.js wraps them as `window.hamcam`): the
// screen on show, the flow state, stored values, the script's progress and the frame times. Each
// answer is read when asked; texts stay valid until the next call of the same hook.
#include "Page.h"

#include "data/ChangeSceneData.h"
#include "data/DataKey.h"
#include "data/State.h"
#include "engine/Director.h"
#include "engine/SettingsStore.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "lib/Language.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

const char* keep(std::string& slot, std::string text) {
    slot = std::move(text);
    return slot.c_str();
}

// One screen's times in milliseconds as a JSON object.
std::string screenJson(const desktop::FrameStats& stats, const std::string& screen) {
    std::string out = "{\"frames\":" + std::to_string(stats.frames(screen));
    const char* names[] = {"update", "draw", "present", "work"};
    for (int m = 0; m < desktop::FrameStats::kMeasures; ++m) {
        const auto summary = stats.summary(screen, static_cast<desktop::FrameStats::Measure>(m));
        char text[160];
        std::snprintf(text, sizeof text, ",\"%s\":{\"median\":%.3f,\"p95\":%.3f,\"max\":%.3f}",
                      names[m], summary.median * 1e3, summary.p95 * 1e3, summary.max * 1e3);
        out += text;
    }
    return out + "}";
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

} // namespace

extern "C" {

// The screen on show, as the frame times name it ("GameScene", "fade to HarvestScene").
EMSCRIPTEN_KEEPALIVE const char* hamcam_scene() {
    static std::string slot;
    return keep(slot,
                desktop::FrameStats::screenName(engine::Director::instance().getRunningScene()));
}

// "ja" or "en", as the screen on show speaks.
EMSCRIPTEN_KEEPALIVE const char* hamcam_language() {
    return lib::Language::name(lib::Language::current());
}

// The file the cached picture `name` was read from (or waits for), "" when it is not cached.
EMSCRIPTEN_KEEPALIVE const char* hamcam_picture_path(const char* name) {
    static std::string slot;
    const engine::Texture2D* texture = engine::TextureCache::instance().textureForKey(name);
    return keep(slot, texture != nullptr ? texture->getSourcePath() : "");
}

// The downloads the game asked the page for, one name a line, in order.
EMSCRIPTEN_KEEPALIVE const char* hamcam_packages_asked() {
    static std::string slot;
    std::string lines;
    for (const std::string& name : web::Page::instance().packagesAsked()) {
        lines += name + "\n";
    }
    return keep(slot, lines);
}

// 1 while pictures of a download the game asked for are still to come.
EMSCRIPTEN_KEEPALIVE int hamcam_pictures_coming() {
    return web::Page::instance().picturesComing() ? 1 : 0;
}

// Frames the screen on show has waited behind the waiting screen for its pictures (0 when it
// has them all).
EMSCRIPTEN_KEEPALIVE double hamcam_frames_waited() {
    return static_cast<double>(engine::Director::instance().framesWaited());
}

EMSCRIPTEN_KEEPALIVE int hamcam_flow_state() {
    return lib::SingletonGameState::getInstance()->state();
}

EMSCRIPTEN_KEEPALIVE double hamcam_store_number(const char* key) {
    return static_cast<double>(engine::SettingsStore::instance().getInt64(key));
}

EMSCRIPTEN_KEEPALIVE const char* hamcam_store_text(const char* key) {
    static std::string slot;
    return keep(slot, engine::SettingsStore::instance().getString(key));
}

EMSCRIPTEN_KEEPALIVE void hamcam_store_set_number(const char* key, double value) {
    engine::SettingsStore::instance().setInt64(key, static_cast<std::int64_t>(value));
}

// The player's point balance.
EMSCRIPTEN_KEEPALIVE double hamcam_balance() {
    return hamcam_store_number(data::DataKey::DATAKEY_INT_POINT_HAMSTER.c_str());
}

EMSCRIPTEN_KEEPALIVE int hamcam_store_in_memory() {
    return web::Page::instance().storeInMemory() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE double hamcam_frames() {
    return static_cast<double>(web::Page::instance().frames());
}

// "none", "playing", "finished" or "failed: FILE:LINE: why".
EMSCRIPTEN_KEEPALIVE const char* hamcam_script_state() {
    static std::string slot;
    const web::ScriptPlayer* script = web::Page::instance().script();
    if (script == nullptr) {
        return keep(slot, "none");
    }
    switch (script->state()) {
    case web::ScriptPlayer::State::Playing:
        return keep(slot, "playing");
    case web::ScriptPlayer::State::Finished:
        return keep(slot, "finished");
    case web::ScriptPlayer::State::Failed:
        return keep(slot, "failed: " + script->error());
    }
    return keep(slot, "none");
}

// The screenshots the script has written, one path a line.
EMSCRIPTEN_KEEPALIVE const char* hamcam_screenshots() {
    static std::string slot;
    std::string lines;
    if (const web::ScriptPlayer* script = web::Page::instance().script()) {
        for (const std::string& path : script->screenshots()) {
            lines += path + "\n";
        }
    }
    return keep(slot, lines);
}

// Per screen, the frame count and the median, 95th percentile and maximum of the update, draw,
// present and whole-frame ("work") times in milliseconds, as JSON.
EMSCRIPTEN_KEEPALIVE const char* hamcam_frame_stats() {
    static std::string slot;
    const desktop::FrameStats& stats = web::Page::instance().frameStats();
    std::string out = "{";
    bool first = true;
    for (const std::string& screen : stats.screens()) {
        out += (first ? "" : ",") + jsonString(screen) + ":" + screenJson(stats, screen);
        first = false;
    }
    return keep(slot, out + "}");
}

// On the home screen, at rest: opens the harvest of a hamster of camera kind `cameraKind` as a
// tap on a live camera showing one does. 1 when it did, 0 when the home screen was not ready.
EMSCRIPTEN_KEEPALIVE int hamcam_open_harvest(int cameraKind) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    lib::SingletonGameState* state = lib::SingletonGameState::getInstance();
    if (state->state() != data::State::FLOW_GAME_START ||
        store.getBool(data::DataKey::DATAKEY_BOOL_LIVECAMERA_POP)) {
        return 0;
    }
    store.setBool(data::DataKey::DATAKEY_BOOL_LIVECAMERA_POP, true);
    store.setInt(data::DataKey::DATAKEY_INT_LIVECAMERA_KIND, cameraKind);
    lib::SingletonChangeScene::getInstance()->pushScene(data::ChangeSceneData::SCENE_HARVEST, 0,
                                                        state->state());
    return 1;
}

// The page was hidden (1) or shown again (0).
EMSCRIPTEN_KEEPALIVE void hamcam_page_hidden(int hidden) {
    web::Page::instance().setHidden(hidden != 0);
}

} // extern "C"
