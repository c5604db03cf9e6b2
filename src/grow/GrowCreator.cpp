/*
 * Turns a class tag into one of the four non-button, non-label actors of the grow screen. It
 * follows the same pattern as the other creators: init sets the creator's own tag, and createActor
 * picks a maker function from a table.
 */
#include "grow/GrowCreator.h"

#include "data/GrowTag.h"
#include "grow/GrowAbsorbEffectFactory.h"
#include "grow/GrowEffectBackShine.h"
#include "grow/GrowHamster.h"
#include "grow/GrowLevelBar.h"

namespace grow {

GrowCreator* GrowCreator::create() {
    return engine::createAutoreleased<GrowCreator>();
}

bool GrowCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_CREATOR);
    return true;
}

Actor* GrowCreator::createActor(int tag) {
    using data::GrowTag;
    // Each row pairs a tag with the class built for it; the z orders are chosen by GrowScene, not
    // here.
    static constexpr MakerRow kTable[] = {
        {GrowTag::GROW_CLASS_HAMSTER, &make<GrowHamster>},
        {GrowTag::GROW_CLASS_BAR_LEVEL, &make<GrowLevelBar>},
        {GrowTag::GROW_CLASS_EFFECT_SHINE_BACK, &make<GrowEffectBackShine>},
        {GrowTag::GROW_CLASS_EFFECT_ABSORB_FACTORY, &make<GrowAbsorbEffectFactory>},
    };
    return createFromTable(tag, kTable);
}

} // namespace grow
