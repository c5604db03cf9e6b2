/*
 * Numbers the actors of the album screen so that they can be found by tag among the children of
 * its layer. The values run from 501 to 540, clear of the service actors (0 to 3) and the common
 * bar (300 to 324), which also use child tags on a scene layer.
 */
#pragma once

namespace data {

// Album screen (scene 6).
// The value is both the actor's own tag and its child tag on the scene layer.
class AlbumTag {
public:
    // No value repeats in this list; a new tag needs a free number, since two children with one
    // tag could not be told apart by it.
    static constexpr int ALBUM_CLASS_CREATOR_BOARD = 501;
    static constexpr int ALBUM_CLASS_CREATOR_BUTTON = 502;
    static constexpr int ALBUM_CLASS_CREATOR_LABEL = 503;
    static constexpr int ALBUM_CLASS_LABEL_HAMSTER_KIND = 512;
    static constexpr int ALBUM_CLASS_LABEL_POINT = 513;
    static constexpr int ALBUM_CLASS_LABEL_ALL_NUM = 514;
    static constexpr int ALBUM_CLASS_BUTTON_BACK = 520;
    static constexpr int ALBUM_CLASS_BUTTON_PANEL_TWEET = 523;
    static constexpr int ALBUM_CLASS_BUTTON_PANEL_CLOSE = 524;
    static constexpr int ALBUM_CLASS_BUTTON_PANEL_LINE = 525;
    static constexpr int ALBUM_CLASS_BOARD_MANAGER_SCROLL = 531;
    static constexpr int ALBUM_CLASS_SCROLL_BAR = 532;
    static constexpr int ALBUM_CLASS_BOARD_FACTORY = 533;
    static constexpr int ALBUM_CLASS_BOARD_ADD_DATA = 534;
    static constexpr int ALBUM_CLASS_BOARD = 535;
    static constexpr int ALBUM_CLASS_VIEW_PANEL = 536;
    static constexpr int ALBUM_CLASS_VIEW_PANEL_NAME = 537;
    static constexpr int ALBUM_CLASS_VIEW_RARE = 538;
    static constexpr int ALBUM_CLASS_EFFECT_BACK_SHINE = 540;
};

} // namespace data
