#pragma once

#include "base/BaseScene.h"
#include "data/State.h"
#include "engine/Sprite.h"

namespace hamcam::test {

// A home screen that builds only part of the real one: the home screen's load states and
// backdrop, with the actors under test left to the subclass's createClasses.
class PartialHomeScene : public BaseScene {
public:
    bool init() override {
        if (!BaseScene::init()) {
            return false;
        }
        addInitPrepareState(data::State::FLOW_GAME_CREATE_CLASS);
        addInitLoadState(data::State::FLOW_GAME_LOAD);
        addInitFinishState(data::State::FLOW_GAME_START);
        return true;
    }

    void createContents() override {
        if (engine::Sprite* back = engine::Sprite::create("back_game.jpg")) {
            back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
            back->setScale(1.875f);
            addChild(back);
        }
    }
};

} // namespace hamcam::test
