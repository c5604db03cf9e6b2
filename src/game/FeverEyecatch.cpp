/*
 * A banner carrying a background, shine, hamster and logo crosses the screen from right to left,
 * pausing in the middle. The parts are its children, so moving this one node moves them all. init
 * builds everything once and parks it off screen; createEyecatchAction restarts the parts and runs
 * the crossing, whose last step calls endEyecatchAction. That puts the background back in view and
 * stores the fever's start time.
 */
#include "game/FeverEyecatch.h"

#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "game/FeverAnimationHamster.h"
#include "game/FeverShineBack.h"
#include "game/GameFeverTime.h"

namespace game {

using data::State;

namespace {

constexpr float kLogoScale = 1.09375f;

} // namespace

FeverEyecatch* FeverEyecatch::create() {
    return engine::createAutoreleased<FeverEyecatch>();
}

bool FeverEyecatch::init() {
    if (!BaseEyecatch::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_EYECATCH_FEVER);
    setEyecatchKey(data::DataKey::DATAKEY_BOOL_EYECATCH_FEVER);
    addEyecatchState(State::FLOW_GAME_START, State::FLOW_GAME_FEVER, State::FLOW_GAME_START);
    createContentImage("eyecatch_fever_back.png");
    // The banner waits off screen to the right, so its back can stay shown.
    if (engine::Node* back = getContentImage()) {
        back->setVisible(true);
    }
    // x is two display widths, while the middle of the screen is half a width.
    setPosition(getDisplayWidth() * 2, getDisplayHeight() * 0.5f);
    shine_ = FeverShineBack::create();
    // Each part is optional: one that can't be created is left out and skipped later in
    // startAction.
    if (shine_ != nullptr) {
        addChild(shine_, State::VIEW_BACK, data::GameTag::GAME_CLASS_FEVER_SHINE);
    }
    hamster_ = FeverAnimationHamster::create();
    if (hamster_ != nullptr) {
        addChild(hamster_, State::VIEW_CENTER, data::GameTag::GAME_CLASS_FEVER_ANIME);
    }
    if (engine::Sprite* logo = engine::Sprite::create("logo_fever.png")) {
        // Relative to the banner, so the logo rides along, 300 units above its centre.
        logo->setPosition(0, 300);
        logo->setScale(kLogoScale);
        addChild(logo, State::VIEW_FRONT);
    }
    return true;
}

void FeverEyecatch::startAction() {
    if (hamster_ != nullptr) {
        hamster_->setPosition(0, 100);
        hamster_->start();
    }
    if (shine_ != nullptr) {
        shine_->start();
    }
}

void FeverEyecatch::createEyecatchAction(engine::Sprite* sprite) {
    if (sprite != nullptr) {
        sprite->setVisible(true);
    }
    // Started in the same call as the crossing below, because the hamster times its wait by
    // FEVER_MOVE_SEC and would otherwise fall out of step.
    startAction();
    const float width = getDisplayWidth();
    const float height = getDisplayHeight();
    // Clears a crossing still under way, so that two moves don't pull at the banner and the end
    // callback doesn't come early. The hamster's sequence runs on its own sprite and is not
    // affected.
    stopAllActions();
    setPosition(width * 2, height * 0.5f);
    // Both sweeps cover one and a half widths in the same time, so they run equally fast: at width
    // 720, x goes from 1440 to 360, holds, then goes on to -720. The whole takes twice
    // FEVER_MOVE_SEC plus FEVER_VIEW_SEC.
    runAction(engine::Sequence::create(
        engine::MoveTo::create(FEVER_MOVE_SEC, engine::Vec2(width * 0.5f, height * 0.5f)),
        engine::DelayTime::create(FEVER_VIEW_SEC),
        engine::MoveTo::create(FEVER_MOVE_SEC, engine::Vec2(-width, height * 0.5f)),
        engine::CallFunc::create([this] { endEyecatchAction(); })));
}

void FeverEyecatch::endEyecatchAction() {
    // Has to come before the background is shown again; in the other order it would end up hidden.
    BaseEyecatch::endEyecatchAction();
    // The base hides the banner; this one has already left the screen, and stays ready for the
    // next fever.
    if (engine::Node* back = getContentImage()) {
        back->setVisible(true);
    }
    // Stored only after the banner has left, so the time it took to cross is not counted from this
    // start.
    writeInteger64Data(data::DataKey::DATAKEY_INT_FEVER_START_TIME,
                       GameFeverTime::nowAsStoredStart());
}

} // namespace game
