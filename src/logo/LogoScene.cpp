/*
 * Shows a centred logo and then asks for the game scene. A scheduled update runs from init on, but
 * its clock only counts while the state is FLOW_LOGO_START, so time spent creating and loading
 * does not shorten the view.
 */
#include "logo/LogoScene.h"

#include "data/ChangeSceneData.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"

namespace logo {

LogoScene* LogoScene::create() {
    return engine::createAutoreleased<LogoScene>();
}

engine::Scene* LogoScene::createScene() {
    return BaseScene::createScene(create());
}

bool LogoScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    schedule(&LogoScene::updateLogo);
    initScene("LogoScene", data::State::FLOW_LOGO_CREATE_CLASS, data::State::FLOW_LOGO_LOAD,
              data::State::FLOW_LOGO_START);
    return true;
}

void LogoScene::createContents() {
    engine::Sprite* logo = engine::Sprite::create("logo@2x.png");
    // Without the image the scene stays empty, but updateLogo still runs and moves on.
    if (logo == nullptr) {
        return;
    }
    logo->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    addChild(logo);
}

void LogoScene::updateLogo(float seconds) {
    if (getState()->state() != data::State::FLOW_LOGO_START) {
        return;
    }
    elapsed_ += seconds;
    // The frame that reaches the limit ends the view: 0.99 s plus a frame of 0.02 s gives 1.01.
    // Unscheduling first keeps later frames from asking for the change again.
    if (elapsed_ >= LOGO_VIEW_SEC) {
        unschedule(&LogoScene::updateLogo);
        getChangeScene()->changeScene(data::ChangeSceneData::SCENE_GAME, 0.5f);
    }
}

} // namespace logo
