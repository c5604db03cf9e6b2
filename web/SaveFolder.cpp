/*
 * Passes the save folder's calls on to the page's Module.hamcamSave object. Without that object
 * the folder counts as not ready, the error is a fixed text, and syncs and notices do nothing.
 */
#include "SaveFolder.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace web {

namespace {

// clang-format off
EM_JS(int, jsSaveReady, (), {
    return Module.hamcamSave && Module.hamcamSave.ready ? 1 : 0;
});

// The text is allocated on the C heap, so the caller has to free it, as saveFolderError() does
// after copying.
EM_JS(char*, jsSaveError, (), {
    var error = Module.hamcamSave ? Module.hamcamSave.error : "no save folder";
    return allocateUTF8(error || "");
});

EM_JS(void, jsSaveSync, (), {
    if (Module.hamcamSave) {
        Module.hamcamSave.sync();
    }
});

EM_JS(void, jsShowUnsaved, (const char* why), {
    if (Module.hamcamSave) {
        Module.hamcamSave.showUnsaved(UTF8ToString(why));
    }
});
// clang-format on

} // namespace

bool saveFolderReady() {
    return jsSaveReady() != 0;
}

std::string saveFolderError() {
    char* text = jsSaveError();
    std::string out = text != nullptr ? text : "";
    std::free(text);
    return out;
}

void syncSaveFolder() {
    jsSaveSync();
}

void showUnsavedNotice(const std::string& why) {
    jsShowUnsaved(why.c_str());
}

} // namespace web
