/*
 * Sets up the panel's count label on top of AlbumNumberLabel, which draws the number and shrinks
 * it when needed.
 */
#include "album/AlbumAllNumLabel.h"

#include "album/AlbumBatchNode.h"
#include "data/AlbumTag.h"

namespace album {

AlbumAllNumLabel* AlbumAllNumLabel::create() {
    return engine::createAutoreleased<AlbumAllNumLabel>();
}

bool AlbumAllNumLabel::init() {
    if (!AlbumNumberLabel::init()) {
        return false;
    }
    initNumberLabel(data::AlbumTag::ALBUM_CLASS_LABEL_ALL_NUM, {50.0f, 428.0f});
    // 4 digits of 28 points give a limit of 112.
    setFitWidth(static_cast<float>(FIT_DIGITS * AlbumBatchNode::BATCH_NODE_POINT_WIDTH));
    return true;
}

} // namespace album
