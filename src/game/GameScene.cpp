#include "game/GameScene.h"

#include "data/State.h"
#include "engine/Sprite.h"

namespace game {

GameScene* GameScene::create() {
    return engine::createAutoreleased<GameScene>();
}

engine::Scene* GameScene::createScene() {
    return BaseScene::createScene(create());
}

bool GameScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    sendTracking("GameScene");
    addInitPrepareState(data::State::FLOW_GAME_CREATE_CLASS);
    addInitLoadState(data::State::FLOW_GAME_LOAD);
    addInitFinishState(data::State::FLOW_GAME_START);
    return true;
}

void GameScene::createContents() {
    // The backdrop is drawn at 1/1.875 of the design size.
    engine::Sprite* back = engine::Sprite::create("back_game.jpg");
    if (back != nullptr) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        back->setScale(1.875f);
        addChild(back);
    }
}

} // namespace game
