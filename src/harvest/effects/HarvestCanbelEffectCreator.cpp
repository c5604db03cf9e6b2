#include "harvest/effects/HarvestCanbelEffectCreator.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"
#include "harvest/effects/HarvestCanbelAcornEffect.h"
#include "harvest/effects/HarvestCanbelChurroEffect.h"
#include "harvest/effects/HarvestCanbelClubArmEffect.h"
#include "harvest/effects/HarvestCanbelIkagesoEffect.h"
#include "harvest/effects/HarvestCanbelStrawberryEffect.h"
#include "harvest/effects/HarvestCanbelYatsuhashiEffect.h"

namespace harvest {

HarvestCanbelEffectCreator* HarvestCanbelEffectCreator::create() {
    return engine::createAutoreleased<HarvestCanbelEffectCreator>();
}

bool HarvestCanbelEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_CANBEL);
    return true;
}

Actor* HarvestCanbelEffectCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_CHURRO) {
        actor = HarvestCanbelChurroEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_YATSUHASHI) {
        actor = HarvestCanbelYatsuhashiEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_IKAGESO) {
        actor = HarvestCanbelIkagesoEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_CLUBARM) {
        actor = HarvestCanbelClubArmEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_ACORN) {
        actor = HarvestCanbelAcornEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_STRAWBERRY) {
        actor = HarvestCanbelStrawberryEffect::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace harvest
