#include "harvest/effects/HarvestGoldenEffectCreator.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"
#include "harvest/effects/HarvestGoldenAppleEffect.h"
#include "harvest/effects/HarvestGoldenBreadEffect.h"
#include "harvest/effects/HarvestGoldenIcecreamEffect.h"
#include "harvest/effects/HarvestGoldenKaraageBentoEffect.h"
#include "harvest/effects/HarvestGoldenRadishEffect.h"
#include "harvest/effects/HarvestGoldenSteamedBunEffect.h"
#include "harvest/effects/HarvestGoldenSweetPotateEffect.h"
#include "harvest/effects/HarvestGoldenWatermelonEffect.h"

namespace harvest {

HarvestGoldenEffectCreator* HarvestGoldenEffectCreator::create() {
    return engine::createAutoreleased<HarvestGoldenEffectCreator>();
}

bool HarvestGoldenEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_GOLDEN);
    return true;
}

Actor* HarvestGoldenEffectCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_SWEETPOTATE) {
        actor = HarvestGoldenSweetPotateEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_RADISH) {
        actor = HarvestGoldenRadishEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_WATERMELON) {
        actor = HarvestGoldenWatermelonEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_BREAD) {
        actor = HarvestGoldenBreadEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_APPLE) {
        actor = HarvestGoldenAppleEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_KARAAGEBENTO) {
        actor = HarvestGoldenKaraageBentoEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_ICECREAM) {
        actor = HarvestGoldenIcecreamEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_STEAMEDBUN) {
        actor = HarvestGoldenSteamedBunEffect::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace harvest
