/*
 * Turns a class tag into the level-up banner or its level number. GrowScene uses this creator
 * twice: first for the banner, then for the number, which goes inside the banner's picture.
 */
#include "grow/GrowEyecatchCreator.h"

#include "data/GrowTag.h"
#include "grow/GrowEyecatchLevelLabel.h"
#include "grow/GrowLevelupEyecatch.h"

namespace grow {

GrowEyecatchCreator* GrowEyecatchCreator::create() {
    return engine::createAutoreleased<GrowEyecatchCreator>();
}

bool GrowEyecatchCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_CREATOR_EYECATCH);
    return true;
}

Actor* GrowEyecatchCreator::createActor(int tag) {
    using data::GrowTag;
    // The number has its own row because it is requested separately, with a different parent.
    static constexpr MakerRow kTable[] = {
        {GrowTag::GROW_CLASS_EYECATCH_LEVELUP, &make<GrowLevelupEyecatch>},
        {GrowTag::GROW_CLASS_EYECATCH_LABEL_LEVEL, &make<GrowEyecatchLevelLabel>},
    };
    return createFromTable(tag, kTable);
}

} // namespace grow
