#pragma once

#include "lib/Language.h"

namespace desktop {

// The desktop stand-in's own words, the notices and advert cards it draws over the game; the
// game's texts come from its own tables.
enum class StandInText {
    SaveNotKept,      // the headline while the game plays on a copy of its save
    SaveInUse,        // why: another game holds the save
    SaveCannotLock,   // why: the save cannot be locked
    SaveReadOnly,     // why: the save cannot be written
    SaveDiskFull,     // why: no room left
    SaveNoPermission, // why: not allowed to open it
    SaveCannotOpen,   // why: anything else
    CannotSave,       // a commit was refused
    Advert,           // the advert cards' title
    MoviePlaying,     // the reward movie's countdown, before its seconds
    TapToClose,       // under the full-screen advert
};

// The text in `code`, or in the language the game speaks on the screen on show.
const char* standInText(StandInText text, lib::Language::Code code);
const char* standInText(StandInText text);

} // namespace desktop
