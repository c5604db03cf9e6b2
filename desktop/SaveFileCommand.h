#pragma once

#include <ostream>
#include <string>

namespace desktop {

// The two save-file commands of the runner, run instead of the game.
//
// exportSave writes the save at `storePath` to `file` (lib::SaveTransfer's format), through a
// temporary file renamed into place, so a failed export never leaves half a file.
//
// importSave reads `file`, checks it whole, and only when it is sound makes it the save at
// `storePath`: the new store is written beside the save, the earlier save is renamed to
// `storePath` + ".before-import" (replacing an older one), and the new one takes its name. A
// refused file leaves the save untouched; so does a save that another game has open.
//
// Both return a runner exit code and say what they did, or why not, on `err`. The game's assets
// must be set up first (the check knows the foods from the catalogue).
int exportSave(const std::string& storePath, const std::string& file,
               const std::string& gameVersion, std::ostream& err);
int importSave(const std::string& storePath, const std::string& file, std::ostream& err);

} // namespace desktop
