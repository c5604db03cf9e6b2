/*
 * Hands the shared absorb-effect factory its grow-screen tag and flow state; the effect's
 * behaviour comes from the base class.
 */
#include "grow/GrowAbsorbEffectFactory.h"

#include "data/GrowTag.h"
#include "data/State.h"

namespace grow {

GrowAbsorbEffectFactory::GrowAbsorbEffectFactory()
    : BaseAbsorbEffectFactory(data::GrowTag::GROW_CLASS_EFFECT_ABSORB_FACTORY,
                              data::State::FLOW_GROW_START) {}

GrowAbsorbEffectFactory* GrowAbsorbEffectFactory::create() {
    return engine::createAutoreleased<GrowAbsorbEffectFactory>();
}

} // namespace grow
