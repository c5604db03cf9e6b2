#pragma once

#include <string>

namespace web {

// The folder of the player's save in the page's file system. web/save.js mounts the browser's
// IndexedDB there and copies its files in before main() runs.
inline constexpr const char* kSaveFolder = "/save/";

// Whether the save folder came up from IndexedDB (false: the browser refused it, and anything
// written there would be lost with the tab).
bool saveFolderReady();
// Why it did not, as the browser said ("" when it did).
std::string saveFolderError();
// Copies the folder's files out to IndexedDB, after the syncs already asked for. Cheap to call
// often: a sync asked for while one runs is folded into one more after it.
void syncSaveFolder();
// Tells the player, on the page, that the game is not being saved and why.
void showUnsavedNotice(const std::string& why);

} // namespace web
