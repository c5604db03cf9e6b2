/*
 * Turns a tag into one of the harvest screen's labels through a table of maker functions. List
 * rows find this creator in the scene by the tag set in init.
 */
#include "neglect/NeglectHarvestCreator.h"

#include "data/NeglectTag.h"
#include "neglect/NeglectHarvestContentNum.h"
#include "neglect/NeglectHarvestContentPoint.h"
#include "neglect/NeglectLabelAllPoint.h"

namespace neglect {

NeglectHarvestCreator* NeglectHarvestCreator::create() {
    return engine::createAutoreleased<NeglectHarvestCreator>();
}

bool NeglectHarvestCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_CREATOR);
    return true;
}

Actor* NeglectHarvestCreator::createActor(int tag) {
    using data::NeglectTag;
    // NeglectHarvestContent casts what it gets for the point and number tags to BaseTextInfo and
    // leaves out anything else, so the classes in those rows must derive from it.
    static constexpr MakerRow kTable[] = {
        {NeglectTag::NEGLECT_CLASS_LABEL_ALLPOINT, &make<NeglectLabelAllPoint>},
        {NeglectTag::NEGLECT_CLASS_LABEL_POINT, &make<NeglectHarvestContentPoint>},
        {NeglectTag::NEGLECT_CLASS_LABEL_NUM, &make<NeglectHarvestContentNum>},
    };
    return createFromTable(tag, kTable);
}

} // namespace neglect
