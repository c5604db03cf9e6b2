/*
 * Shows a turning picture in the view panel's state, set going once in init and needing no update
 * afterwards.
 */
#include "album/AlbumEffectBackShine.h"

#include "data/AlbumTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"

namespace album {

AlbumEffectBackShine* AlbumEffectBackShine::create() {
    return engine::createAutoreleased<AlbumEffectBackShine>();
}

bool AlbumEffectBackShine::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::AlbumTag::ALBUM_CLASS_EFFECT_BACK_SHINE);
    addEnableState(data::State::FLOW_ALBUM_VIEW);
    engine::Sprite* shine = engine::Sprite::create("effect_album_back_shine.png");
    // Without the picture the actor is still made, just empty, so the panel gets its other parts
    // as usual.
    if (shine == nullptr) {
        return true;
    }
    shine->setScale(SHINE_SCALE);
    addChild(shine);
    // 1000 turns of 5 seconds each last 5000 seconds, about 83 minutes.
    shine->runAction(
        engine::Repeat::create(engine::RotateBy::create(TURN_SECONDS, 360.0f), TURN_REPEAT));
    return true;
}

} // namespace album
