// The page's save menu (web/page.js): the save written out as a save file the desktop runner reads
// too, and a save file checked whole and, when sound, made the page's save, in the same format
// and with the same checks as `hamcam --export-save` and `--import-save`.
#include "Page.h"
#include "SaveFileCommand.h"
#include "SaveFolder.h"

#include "engine/Ref.h"
#include "engine/SettingsStore.h"
#include "lib/SaveTransfer.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#ifndef HAMCAM_VERSION
#define HAMCAM_VERSION "0.0.0"
#endif

namespace {

// A save file is a few kilobytes; anything much larger is not one.
constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

const char* keep(std::string& slot, std::string text) {
    slot = std::move(text);
    return slot.c_str();
}

std::string storePath() {
    return std::string(web::kSaveFolder) + "settings.sqlite";
}

bool readWhole(const char* path, std::string& text) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[16384];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 &&
           text.size() <= kMaxSaveFileBytes) {
        text.append(buffer, got);
    }
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

} // namespace

extern "C" {

// The save as a save file's text, after committing what the game has set this frame.
EMSCRIPTEN_KEEPALIVE const char* hamcam_save_export() {
    static std::string slot;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.commit();
    return keep(slot, lib::SaveTransfer::write(store.entries(), HAMCAM_VERSION));
}

// Makes the save file at `path` (the page put the chosen file `name` there) the page's save, when
// it is sound: checked whole first, then the game stops, its store is closed, the earlier save is
// kept as settings.sqlite.before-import in the save folder and the new one takes its place. ""
// when done: the page then copies the folder to IndexedDB and reloads, and the game starts on the
// new save. Else the reason and where; the save is as it was and the game plays on. The file at
// `path` is removed either way.
EMSCRIPTEN_KEEPALIVE const char* hamcam_save_import(const char* path, const char* name) {
    static std::string slot;
    std::string text;
    const bool read = readWhole(path, text);
    if (!read || text.size() > kMaxSaveFileBytes) {
        std::remove(path);
        return keep(slot, std::string(name) + (read ? ": too large for a save file"
                                                    : ": the file could not be read"));
    }
    std::vector<lib::SaveTransfer::Value> values;
    std::string error;
    const bool sound = lib::SaveTransfer::read(text, name, values, error);
    // The check knew the foods from the catalogue's keepers, released here.
    engine::AutoreleasePool::drain();
    if (!sound) {
        std::remove(path);
        return keep(slot, error);
    }
    if (web::Page::instance().storeInMemory()) {
        std::remove(path);
        return keep(slot, "this browser keeps no save to replace");
    }

    // No frame may run on a closed store; the page reloads after a sound import.
    emscripten_pause_main_loop();
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.close();
    std::ostringstream said;
    const bool done = desktop::importSave(storePath(), path, said) == 0;
    std::remove(path);
    if (done) {
        return keep(slot, "");
    }
    // The save is untouched: the game goes on with it.
    store.open(storePath());
    emscripten_resume_main_loop();
    return keep(slot, said.str());
}

} // extern "C"
