/*
 * Places two light pictures at the centre of the screen and gives each a blink with the same
 * timing. The only difference in the action is the outFirst flag, which sets them in opposite
 * phase so that one brightens while the other dims.
 */
#include "star/StarBackEffectLight.h"

#include "data/StarTag.h"
#include "engine/Action.h"
#include "engine/Sprite.h"
#include "lib/ActionFade.h"

namespace star {

namespace {

constexpr float kPictureScale = 1.875f;

} // namespace

StarBackEffectLight* StarBackEffectLight::create() {
    return engine::createAutoreleased<StarBackEffectLight>();
}

bool StarBackEffectLight::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_EFFECT_BACK_LIGHT);
    left_ = createLight("effect_light_left.png", false);
    right_ = createLight("effect_light_right.png", true);
    return true;
}

engine::Sprite* StarBackEffectLight::createLight(const char* file, bool outFirst) {
    engine::Sprite* light = engine::Sprite::create(file);
    // A missing picture yields null here, so its getter returns null while the other light still
    // blinks.
    if (light == nullptr) {
        return nullptr;
    }
    light->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    light->setScale(kPictureScale);
    addChild(light);
    light->runAction(
        lib::ActionFade::createBlinkAction(BLINK_SEC, BLINK_PAUSE, BLINK_TIMES, 0, outFirst));
    return light;
}

} // namespace star
