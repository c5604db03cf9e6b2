#include "harvest/effects/HarvestDjungaEffectCreator.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"
#include "harvest/effects/HarvestDjungaChocodonutsEffect.h"
#include "harvest/effects/HarvestDjungaDonutsEffect.h"
#include "harvest/effects/HarvestDjungaMitarashiEffect.h"
#include "harvest/effects/HarvestDjungaOkonomiEffect.h"
#include "harvest/effects/HarvestDjungaPizzaEffect.h"
#include "harvest/effects/HarvestDjungaSweetPotatoFriesEffect.h"
#include "harvest/effects/HarvestDjungaTakoyakiEffect.h"

namespace harvest {

HarvestDjungaEffectCreator* HarvestDjungaEffectCreator::create() {
    return engine::createAutoreleased<HarvestDjungaEffectCreator>();
}

bool HarvestDjungaEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_DJUNGA);
    return true;
}

Actor* HarvestDjungaEffectCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_MITARASHI) {
        actor = HarvestDjungaMitarashiEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_OKONOMI) {
        actor = HarvestDjungaOkonomiEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_TAKOYAKI) {
        actor = HarvestDjungaTakoyakiEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_CHOCODONUTS) {
        actor = HarvestDjungaChocodonutsEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_DONUTS) {
        actor = HarvestDjungaDonutsEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_SWEETPOTATOFRIES) {
        actor = HarvestDjungaSweetPotatoFriesEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_PIZZA) {
        actor = HarvestDjungaPizzaEffect::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace harvest
