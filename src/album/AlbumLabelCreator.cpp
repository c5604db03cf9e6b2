/*
 * Gives AlbumScene the kind label by tag; the numbers on the view panel come from
 * AlbumBoardCreator instead.
 */
#include "album/AlbumLabelCreator.h"

#include "album/AlbumHamsterKindLabel.h"
#include "data/AlbumTag.h"

namespace album {

AlbumLabelCreator* AlbumLabelCreator::create() {
    return engine::createAutoreleased<AlbumLabelCreator>();
}

bool AlbumLabelCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::AlbumTag::ALBUM_CLASS_CREATOR_LABEL);
    return true;
}

Actor* AlbumLabelCreator::createActor(int tag) {
    using data::AlbumTag;
    // A further label placed straight in the scene needs a row here and its tag in
    // AlbumScene::createLabelClasses.
    static constexpr MakerRow kTable[] = {
        {AlbumTag::ALBUM_CLASS_LABEL_HAMSTER_KIND, &make<AlbumHamsterKindLabel>},
    };
    return createFromTable(tag, kTable);
}

} // namespace album
