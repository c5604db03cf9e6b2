#include "harvest/effects/HarvestRoboroEffectCreator.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"
#include "harvest/effects/HarvestRoboroBreadCakeEffect.h"
#include "harvest/effects/HarvestRoboroCandyEffect.h"
#include "harvest/effects/HarvestRoboroCherryEffect.h"
#include "harvest/effects/HarvestRoboroCornEffect.h"
#include "harvest/effects/HarvestRoboroFrenchBreadEffect.h"
#include "harvest/effects/HarvestRoboroGyudonEffect.h"
#include "harvest/effects/HarvestRoboroHakataRamenEffect.h"
#include "harvest/effects/HarvestRoboroKintaroCandyEffect.h"
#include "harvest/effects/HarvestRoboroNattoEffect.h"
#include "harvest/effects/HarvestRoboroSanukiUdonEffect.h"

namespace harvest {

HarvestRoboroEffectCreator* HarvestRoboroEffectCreator::create() {
    return engine::createAutoreleased<HarvestRoboroEffectCreator>();
}

bool HarvestRoboroEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_ROBORO);
    return true;
}

Actor* HarvestRoboroEffectCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CORN) {
        actor = HarvestRoboroCornEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CANDY) {
        actor = HarvestRoboroCandyEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_HAKATARAMEN) {
        actor = HarvestRoboroHakataRamenEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_FRENCHBREAD) {
        actor = HarvestRoboroFrenchBreadEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_KINTAROCANDY) {
        actor = HarvestRoboroKintaroCandyEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CHERRY) {
        actor = HarvestRoboroCherryEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_NATTO) {
        actor = HarvestRoboroNattoEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_GYUDON) {
        actor = HarvestRoboroGyudonEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_SANUKIUDON) {
        actor = HarvestRoboroSanukiUdonEffect::create();
    } else if (tag == data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_BREADCAKE) {
        actor = HarvestRoboroBreadCakeEffect::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace harvest
