/*
 * Supplies the LINE half of the panel's sharing: the base class takes the picture and calls share
 * with its path.
 */
#include "album/AlbumPanelLineButton.h"

#include "bridge/NativeCodeLauncher.h"
#include "data/AlbumTag.h"

namespace album {

AlbumPanelLineButton* AlbumPanelLineButton::create() {
    return engine::createAutoreleased<AlbumPanelLineButton>();
}

bool AlbumPanelLineButton::init() {
    if (!AlbumPanelShareButton::init()) {
        return false;
    }
    // The tweet button's tag goes in as the other share button, so that it too is hidden from the
    // picture.
    initShareButton(data::AlbumTag::ALBUM_CLASS_BUTTON_PANEL_LINE,
                    data::AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET, "line",
                    engine::Vec2(-200.0f, -270.0f));
    return true;
}

void AlbumPanelLineButton::share(const std::string& imagePath) {
    NativeCodeLauncher::openLineDialog("", imagePath.c_str());
}

} // namespace album
