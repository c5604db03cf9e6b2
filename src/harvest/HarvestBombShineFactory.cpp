/*
 * Throws sparks out from the middle of the screen for an "SSR" catch. Setup gives the base factory
 * the picture, burst size and interval; the catch data starts it, and createAction gives a spark
 * its flight.
 */
#include "harvest/HarvestBombShineFactory.h"

#include "data/HamsterBridgeData.h"
#include "data/HarvestTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/Sprite.h"
#include "lib/tool/ActionBomb.h"

namespace harvest {

HarvestBombShineFactory* HarvestBombShineFactory::create() {
    return engine::createAutoreleased<HarvestBombShineFactory>();
}

bool HarvestBombShineFactory::init() {
    if (!BaseActionFactory::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_EFFECT_BOMB_FACTORY);
    addEnableState(data::State::FLOW_HARVEST_START);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    setCreateImageName("effect_shine_fireline.png");
    setOnceCreateNum(BOMB_BURST);
    setOnceSpaceTimer(BOMB_INTERVAL);
    return true;
}

void HarvestBombShineFactory::setInitData(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    // Compares the whole word, so "SR" starts nothing, and neither does data that fails the cast.
    if (food != nullptr && food->getRarity() == "SSR") {
        startAction();
    }
}

void HarvestBombShineFactory::createAction(engine::Sprite* sprite,
                                           engine::FiniteTimeAction* callback) {
    if (sprite == nullptr) {
        return;
    }
    // The callback stands last in the sequence, so it runs only once the spark's flight of 0.5 s
    // is over; placed first, it would fire while the spark is still at its start.
    sprite->runAction(engine::Sequence::create(
        {lib::tool::ActionBomb::createAction(BOMB_SECONDS, BOMB_MAX_DISTANCE, BOMB_MIN_DISTANCE),
         callback}));
}

} // namespace harvest
