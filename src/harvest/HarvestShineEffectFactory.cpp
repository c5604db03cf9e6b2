/*
 * Switches the repeating sparkle creation on or off by the rarity of the caught food, and gives
 * each sparkle a random column, picture cell and falling time. The base factory is configured once
 * with the image, burst size and interval.
 */
#include "harvest/HarvestShineEffectFactory.h"

#include "data/HamsterBridgeData.h"
#include "data/HarvestTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/Sprite.h"
#include "harvest/HarvestRandom.h"
#include "lib/tool/ActionFall.h"

namespace harvest {

HarvestShineEffectFactory* HarvestShineEffectFactory::create() {
    return engine::createAutoreleased<HarvestShineEffectFactory>();
}

bool HarvestShineEffectFactory::init() {
    if (!BaseActionFactory::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_EFFECT_SHINE_FACTORY);
    addEnableState(data::State::FLOW_HARVEST_START);
    setCreateImageName("effect_shine.png");
    setOnceCreateNum(SHINE_BURST);
    setOnceSpaceTimer(SHINE_INTERVAL);
    return true;
}

void HarvestShineEffectFactory::setInitData(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    if (food == nullptr) {
        return;
    }
    const std::string& rarity = food->getRarity();
    // N and R end the action explicitly, while a word outside the four leaves the factory as it
    // was.
    if (rarity == "SR" || rarity == "SSR") {
        startAction();
    } else if (rarity == "N" || rarity == "R") {
        endAction();
    }
}

engine::Vec2 HarvestShineEffectFactory::calcEffectPosition() {
    return {drawHarvestRandom() * getDisplayEndWidth(), getDisplayEndHeight() + 30.0f};
}

engine::Rect HarvestShineEffectFactory::calcEffectRect() {
    // Truncating twice the draw picks the column, then the row: draws of 0.3 and 0.7 give column 0
    // and row 1, the cell at (0, 70).
    float column = static_cast<float>(static_cast<int>(drawHarvestRandom() * 2));
    float row = static_cast<float>(static_cast<int>(drawHarvestRandom() * 2));
    return {column * SHINE_CELL, row * SHINE_CELL, SHINE_CELL, SHINE_CELL};
}

void HarvestShineEffectFactory::createAction(engine::Sprite* sprite,
                                             engine::FiniteTimeAction* callback) {
    if (sprite == nullptr) {
        return;
    }
    engine::Vec2 from = calcEffectPosition();
    sprite->setPosition(from);
    sprite->setTextureRect(calcEffectRect());
    float seconds = 3.0f + drawHarvestRandom() * 3.0f;
    // The target keeps the starting x and lies 100 below the bottom edge. The fall takes about 3
    // to 6 s, and the callback comes after it in the sequence, so it runs once the sparkle has
    // left the screen.
    sprite->runAction(engine::Sequence::create(
        {lib::tool::ActionFall::createRainAction({from.x, -100.0f}, seconds), callback}));
}

} // namespace harvest
