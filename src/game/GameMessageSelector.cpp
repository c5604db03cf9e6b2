/*
 * Chooses one random hint and hands it to the message label, once per build of the home screen.
 * The frame update waits for FLOW_GAME_START, finds the label in the scene by its tag, sets the
 * text and then unschedules itself.
 */
#include "game/GameMessageSelector.h"

#include "base/ChildByTag.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "game/GameMessageLabel.h"
#include "game/GameRandom.h"
#include "lib/Texts.h"

namespace game {

GameMessageSelector* GameMessageSelector::create() {
    return engine::createAutoreleased<GameMessageSelector>();
}

bool GameMessageSelector::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_MESSAGE_SELECTOR);
    addEnableState(data::State::FLOW_GAME_START);
    schedule(&GameMessageSelector::updateGame);
    return true;
}

int GameMessageSelector::selectIndex(double r) {
    // With five hints, r = 0.5 gives 2.5 and so index 2. The negated test also catches NaN, which
    // like 1.0 or a negative r falls back to index 0.
    double x = r * static_cast<double>(MESSAGE_ARRAY.size());
    if (!(x >= 0) || x >= static_cast<double>(MESSAGE_ARRAY.size())) {
        return 0;
    }
    return static_cast<int>(x);
}

std::string GameMessageSelector::selectSentence() const {
    return lib::Texts::get(MESSAGE_ARRAY[static_cast<std::size_t>(selectIndex(drawUnitRandom()))]);
}

void GameMessageSelector::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    engine::Node* scene = getScene();
    auto* label = childByTag<GameMessageLabel>(scene, data::GameTag::GAME_CLASS_LABEL_MESSAGE);
    if (label != nullptr) {
        label->updateInfo(selectSentence());
    }
    // Runs even when no label was found, so there is a single attempt.
    unschedule(&GameMessageSelector::updateGame);
}

} // namespace game
