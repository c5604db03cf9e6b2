/*
 * Places the point number on the panel; the digit drawing and later updates come from
 * AlbumNumberLabel.
 */
#include "album/AlbumPointLabel.h"

#include "data/AlbumTag.h"

namespace album {

AlbumPointLabel* AlbumPointLabel::create() {
    return engine::createAutoreleased<AlbumPointLabel>();
}

bool AlbumPointLabel::init() {
    if (!AlbumNumberLabel::init()) {
        return false;
    }
    initNumberLabel(data::AlbumTag::ALBUM_CLASS_LABEL_POINT, {-213.0f, 428.0f});
    // Uses the same data kind that updateInfo refreshes.
    playInitUpdate(DATA_KIND_NUM);
    return true;
}

} // namespace album
