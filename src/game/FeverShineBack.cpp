/*
 * Spins one sprite behind the banner by a repeated rotation. init only loads and attaches the
 * picture, so it stands still until start is called. A missing picture does not fail init; start
 * then does nothing.
 */
#include "game/FeverShineBack.h"

#include "data/GameTag.h"
#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "game/FeverEyecatch.h"

namespace game {

namespace {

constexpr unsigned kTurns = 1000;

} // namespace

FeverShineBack* FeverShineBack::create() {
    return engine::createAutoreleased<FeverShineBack>();
}

bool FeverShineBack::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_FEVER_SHINE);
    shine_ = engine::Sprite::create("effect_back_fever.png");
    if (shine_ != nullptr) {
        // Drawn at 1/1.875 of the design size.
        shine_->setScale(1.875f);
        addChild(shine_);
    }
    return true;
}

void FeverShineBack::start() {
    if (shine_ == nullptr) {
        return;
    }
    // 1 + 4 + 1 = 6 seconds a turn, so 1000 turns last 6000 seconds.
    constexpr float turnSeconds = FeverEyecatch::FEVER_MOVE_SEC * 2 + FeverEyecatch::FEVER_VIEW_SEC;
    // Without this, a second start would add another rotation to the running one and double the
    // speed.
    shine_->stopAllActions();
    shine_->setRotation(0);
    shine_->runAction(engine::Repeat::create(engine::RotateBy::create(turnSeconds, 360), kTurns));
}

} // namespace game
