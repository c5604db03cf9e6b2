/*
 * Shows a large turning picture behind the hamster when the catch is rarer than "N". The picture
 * is built hidden, and the catch data handed over later decides whether it is revealed and set
 * turning.
 */
#include "harvest/HarvestBackShine.h"

#include "data/HamsterBridgeData.h"
#include "data/HarvestTag.h"
#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"

namespace harvest {

HarvestBackShine* HarvestBackShine::create() {
    return engine::createAutoreleased<HarvestBackShine>();
}

bool HarvestBackShine::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_EFFECT_SHINE_BACK);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    createContentImage("effect_back_fever.png");
    if (getContentImage() != nullptr) {
        getContentImage()->setScale(SHINE_SCALE);
    }
    setVisible(false);
    return true;
}

void HarvestBackShine::setInitData(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    // Data of another type, or null, fails the cast and is treated like an "N" catch: the shine
    // stays hidden and no action is started.
    if (food == nullptr || food->getRarity() == "N") {
        return;
    }
    setVisible(true);
    createRotateAction(getContentImage(), true);
}

void HarvestBackShine::createRotateAction(engine::Node* sprite, bool clockwise) {
    if (sprite == nullptr) {
        return;
    }
    // The sign gives the direction. At 5 s a turn, 1000 repeats last 5000 s, about 83 minutes.
    float degrees = clockwise ? 360.0f : -360.0f;
    sprite->runAction(
        engine::Repeat::create(engine::RotateBy::create(TURN_SECONDS, degrees), TURN_REPEAT));
}

} // namespace harvest
