#include "harvest/HarvestEffectCreator.h"

#include "data/HarvestTag.h"
#include "harvest/HarvestBackShine.h"
#include "harvest/HarvestBombShineFactory.h"
#include "harvest/HarvestShineEffectFactory.h"
#include "harvest/effects/BlackHamsterEffect.h"
#include "harvest/effects/CanbelHamsterEffect.h"
#include "harvest/effects/DjungaHamsterEffect.h"
#include "harvest/effects/GoldenHamsterEffect.h"
#include "harvest/effects/RoboroHamsterEffect.h"

namespace harvest {

HarvestEffectCreator* HarvestEffectCreator::create() {
    return engine::createAutoreleased<HarvestEffectCreator>();
}

bool HarvestEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT);
    return true;
}

Actor* HarvestEffectCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_GOLDEN) {
        actor = GoldenHamsterEffect::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_DJUNGA) {
        actor = DjungaHamsterEffect::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_ROBORO) {
        actor = RoboroHamsterEffect::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_CANBEL) {
        actor = CanbelHamsterEffect::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_BLACK) {
        actor = BlackHamsterEffect::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_EFFECT_SHINE_FACTORY) {
        actor = HarvestShineEffectFactory::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_EFFECT_SHINE_BACK) {
        actor = HarvestBackShine::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_EFFECT_BOMB_FACTORY) {
        actor = HarvestBombShineFactory::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace harvest
