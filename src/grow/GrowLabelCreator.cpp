/*
 * Turns a class tag into one of the three number labels of the grow screen. init sets the
 * creator's own tag after the base succeeds, and createActor finds the maker function in a table.
 */
#include "grow/GrowLabelCreator.h"

#include "data/GrowTag.h"
#include "grow/GrowRemainExp.h"
#include "grow/HamsterLevel.h"
#include "grow/StarPoint.h"

namespace grow {

GrowLabelCreator* GrowLabelCreator::create() {
    return engine::createAutoreleased<GrowLabelCreator>();
}

bool GrowLabelCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_CREATOR_LABEL);
    return true;
}

Actor* GrowLabelCreator::createActor(int tag) {
    using data::GrowTag;
    // A tag listed by GrowScene for this creator must have its row here.
    static constexpr MakerRow kTable[] = {
        {GrowTag::GROW_CLASS_LABEL_STAR, &make<StarPoint>},
        {GrowTag::GROW_CLASS_LABEL_LEVEL, &make<HamsterLevel>},
        {GrowTag::GROW_CLASS_LABEL_REMAIN_EXP, &make<GrowRemainExp>},
    };
    return createFromTable(tag, kTable);
}

} // namespace grow
