/*
 * Keeps a shine picture hidden until the kind shown is at the top level, then reveals it and sets
 * it turning. The wait is a scheduled poll that stops itself after the first success, so the
 * effect starts once per visit.
 */
#include "grow/GrowEffectBackShine.h"

#include "data/GrowTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "grow/GrowPage.h"

namespace grow {

GrowEffectBackShine* GrowEffectBackShine::create() {
    return engine::createAutoreleased<GrowEffectBackShine>();
}

bool GrowEffectBackShine::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_EFFECT_SHINE_BACK);
    addEnableState(data::State::FLOW_GROW_START);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    createContentImage("effect_back_fever.png");
    if (engine::Node* shine = getContentImage()) {
        shine->setScale(SHINE_SCALE);
        shine->setVisible(false);
    }
    schedule(&GrowEffectBackShine::updateGame);
    return true;
}

void GrowEffectBackShine::updateGame(float seconds) {
    // Tested on each call rather than once in init, because the level can reach the top while the
    // screen is open.
    if (!isStateRegister() || !GrowPage::isMaxLevel(GrowPage::current())) {
        return;
    }
    if (engine::Node* shine = getContentImage()) {
        shine->setVisible(true);
        // A turn takes 5 s, so 1000 turns last 5000 s, about 83 minutes, before the shine stands
        // still.
        shine->runAction(
            engine::Repeat::create(engine::RotateBy::create(TURN_SECONDS, 360), TURN_REPEAT));
    }
    shown_ = true;
    // Without this, each later call would put another rotation on the same picture.
    unschedule(&GrowEffectBackShine::updateGame);
}

} // namespace grow
