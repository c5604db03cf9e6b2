#include "lib/GameTimer.h"

#include "data/CommonDataKey.h"
#include "data/CommonTag.h"
#include "engine/Scene.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonReadSaveData.h"

namespace lib {

GameTimer* GameTimer::create() {
    return engine::createAutoreleased<GameTimer>();
}

bool GameTimer::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::CommonTag::COMMON_CLASS_GAME_TIMER);
    schedule(&GameTimer::updateGame);
    base_ = getRead()->readFloatData(data::CommonDataKey::DATAKEY_FLOAT_PLAY_TIME);
    return true;
}

void GameTimer::updateGame(float seconds) {
    if (!isSceneOnTop()) {
        return;
    }
    elapsed_ += seconds;
}

bool GameTimer::isSceneOnTop() const {
    const engine::Node* root = this;
    while (root->getParent() != nullptr) {
        root = root->getParent();
    }
    return root == SingletonChangeScene::sceneOnTop();
}

void GameTimer::saveSpendTime() {
    // Add only what has not been saved yet to the total as it is stored now. A scene that was
    // covered by a pushed one must not overwrite the seconds the pushed scene added meanwhile.
    const std::string& key = data::CommonDataKey::DATAKEY_FLOAT_PLAY_TIME;
    float total = getRead()->readFloatData(key) + (elapsed_ - saved_);
    saved_ = elapsed_;
    writeFloatData(key, total);
}

} // namespace lib
