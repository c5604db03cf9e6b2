/*
 * Leaves the view panel by changing the game state; it does not touch the panel itself.
 */
#include "album/AlbumPanelCloseButton.h"

#include "data/AlbumTag.h"
#include "data/State.h"
#include "lib/SingletonGameState.h"

namespace album {

AlbumPanelCloseButton* AlbumPanelCloseButton::create() {
    return engine::createAutoreleased<AlbumPanelCloseButton>();
}

bool AlbumPanelCloseButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::AlbumTag::ALBUM_CLASS_BUTTON_PANEL_CLOSE);
    addEnableState(data::State::FLOW_ALBUM_VIEW);
    createButton("button_album_close_off.png", "button_album_close_on.png",
                 "button_album_close_off.png");
    setButtonScale(BUTTON_SCALE);
    setButtonPosition(engine::Vec2(130.0f, -270.0f));
    return true;
}

void AlbumPanelCloseButton::executeContent() {
    // The scroll list and its bar are enabled in this state, so the grid can be moved again, while
    // this button is enabled in FLOW_ALBUM_VIEW.
    getState()->changeState(data::State::FLOW_ALBUM_START);
}

} // namespace album
