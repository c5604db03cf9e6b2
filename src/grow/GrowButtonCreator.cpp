/*
 * Turns a class tag into one of the four buttons of the grow screen. init gives the creator its
 * own tag once the base is set up, and createActor looks the requested tag up in a constant table
 * of maker functions.
 */
#include "grow/GrowButtonCreator.h"

#include "data/GrowTag.h"
#include "grow/AlbumButton.h"
#include "grow/LevelUpButton.h"
#include "grow/NextPageButton.h"
#include "grow/PrevPageButton.h"

namespace grow {

GrowButtonCreator* GrowButtonCreator::create() {
    return engine::createAutoreleased<GrowButtonCreator>();
}

bool GrowButtonCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_CREATOR_BUTTON);
    return true;
}

Actor* GrowButtonCreator::createActor(int tag) {
    using data::GrowTag;
    // GrowScene asks for buttons by tag, so a new button needs a row here and an entry in the
    // scene's list.
    static constexpr MakerRow kTable[] = {
        {GrowTag::GROW_CLASS_BUTTON_LEVELUP, &make<LevelUpButton>},
        {GrowTag::GROW_CLASS_BUTTON_NEXT, &make<NextPageButton>},
        {GrowTag::GROW_CLASS_BUTTON_PREV, &make<PrevPageButton>},
        {GrowTag::GROW_CLASS_BUTTON_ALBUM, &make<AlbumButton>},
    };
    return createFromTable(tag, kTable);
}

} // namespace grow
