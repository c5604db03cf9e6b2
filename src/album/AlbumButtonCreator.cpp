/*
 * Gives AlbumScene the back button by tag, through the same table lookup as the album's other
 * creators.
 */
#include "album/AlbumButtonCreator.h"

#include "album/AlbumBackButton.h"
#include "data/AlbumTag.h"

namespace album {

AlbumButtonCreator* AlbumButtonCreator::create() {
    return engine::createAutoreleased<AlbumButtonCreator>();
}

bool AlbumButtonCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::AlbumTag::ALBUM_CLASS_CREATOR_BUTTON);
    return true;
}

Actor* AlbumButtonCreator::createActor(int tag) {
    using data::AlbumTag;
    // One row is enough for now; another scene-level button needs its row here and its tag in
    // AlbumScene::createButtonClasses.
    static constexpr MakerRow kTable[] = {
        {AlbumTag::ALBUM_CLASS_BUTTON_BACK, &make<AlbumBackButton>},
    };
    return createFromTable(tag, kTable);
}

} // namespace album
