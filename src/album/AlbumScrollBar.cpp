/*
 * Sets up the draggable thumb beside the grid, usable in the grid state; the base class handles
 * the movement along the track.
 */
#include "album/AlbumScrollBar.h"

#include "data/AlbumTag.h"
#include "data/State.h"

namespace album {

AlbumScrollBar* AlbumScrollBar::create() {
    return engine::createAutoreleased<AlbumScrollBar>();
}

bool AlbumScrollBar::init() {
    if (!BaseScrollBar::init()) {
        return false;
    }
    initTag(data::AlbumTag::ALBUM_CLASS_SCROLL_BAR);
    addEnableState(data::State::FLOW_ALBUM_START);
    createContentImage("button_slider.png");
    if (engine::Node* thumb = getContentImage()) {
        thumb->setScale(THUMB_SCALE);
        const engine::Size size = getTouchSize();
        // The touch area is scaled by the same factor as the picture, so the two keep matching.
        setTouchSize(engine::Size(size.width * THUMB_SCALE, size.height * THUMB_SCALE));
    }
    // With a display end of 640, the track stands at x = 600.
    setScrollBarData(BAR_TRACK_LENGTH, engine::Vec2(getDisplayEndWidth() - 40.0f,
                                                    getDisplayHeight() * 0.5f + 254.0f));
    // The thumb is narrow; the finger gets some room around it.
    extensionArea(engine::Size(20.0f, 20.0f));
    return true;
}

} // namespace album
