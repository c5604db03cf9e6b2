/*
 * Supplies the shared absorb effect with this screen's tag and the flow state it belongs to; the
 * behaviour itself is inherited.
 */
#include "star/StarAbsorbEffectFactory.h"

#include "data/StarTag.h"
#include "data/State.h"

namespace star {

StarAbsorbEffectFactory::StarAbsorbEffectFactory()
    : BaseAbsorbEffectFactory(data::StarTag::STAR_CLASS_EFFECT_ABSORB_FACTORY,
                              data::State::FLOW_STAR_START) {}

StarAbsorbEffectFactory* StarAbsorbEffectFactory::create() {
    return engine::createAutoreleased<StarAbsorbEffectFactory>();
}

} // namespace star
