#include "StandInTexts.h"

namespace desktop {

const char* standInText(StandInText text, lib::Language::Code code) {
    // Every code other than En gets the Japanese text.
    const bool en = code == lib::Language::Code::En;
    // Without a default case, compilers can warn when a new enumerator has no text here.
    switch (text) {
    case StandInText::SaveNotKept:
        return en ? "This save will not be kept" : "このセーブは保存されません";
    case StandInText::SaveInUse:
        return en ? "Another game is using the same save"
                  : "ほかのゲームが同じセーブを使っています";
    case StandInText::SaveCannotLock:
        return en ? "The save cannot be kept for this game alone" : "セーブをひとりじめできません";
    case StandInText::SaveReadOnly:
        return en ? "The save cannot be written" : "セーブに書きこめません";
    case StandInText::SaveDiskFull:
        return en ? "The disk is full" : "空き容量がありません";
    case StandInText::SaveNoPermission:
        return en ? "No permission to open the save" : "セーブを開く権限がありません";
    case StandInText::SaveCannotOpen:
        return en ? "The save cannot be opened" : "セーブを開けません";
    case StandInText::CannotSave:
        return en ? "Cannot save. Check the free disk space"
                  : "セーブできません。空き容量を確かめてね";
    case StandInText::Advert:
        return en ? "Advert" : "こうこく";
    case StandInText::MoviePlaying:
        return en ? "Movie playing" : "どうが さいせいちゅう";
    case StandInText::TapToClose:
        return en ? "Tap to close" : "タップで とじる";
    }
    // Reached only by a value outside the enumerators, so callers get an empty string and not
    // null.
    return "";
}

const char* standInText(StandInText text) {
    return standInText(text, lib::Language::current());
}

} // namespace desktop
