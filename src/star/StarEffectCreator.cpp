/*
 * Makes the star screen's effect actors from their tags, with the same table scheme as
 * StarCreator: one row per tag, each holding the make function of its class.
 */
#include "star/StarEffectCreator.h"

#include "data/StarTag.h"
#include "star/StarAbsorbEffectFactory.h"
#include "star/StarBackEffectLight.h"

namespace star {

StarEffectCreator* StarEffectCreator::create() {
    return engine::createAutoreleased<StarEffectCreator>();
}

bool StarEffectCreator::init() {
    // A failed base init returns before the creator's own tag is set.
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_CREATOR_EFFECT);
    return true;
}

Actor* StarEffectCreator::createActor(int tag) {
    using data::StarTag;
    static constexpr MakerRow kTable[] = {
        {StarTag::STAR_CLASS_EFFECT_BACK_LIGHT, &make<StarBackEffectLight>},
        {StarTag::STAR_CLASS_EFFECT_ABSORB_FACTORY, &make<StarAbsorbEffectFactory>},
    };
    return createFromTable(tag, kTable);
}

} // namespace star
