#pragma once

#include "data/GameTag.h"
#include "game/GameScene.h"
#include "game/LiveCameraButton.h"
#include "game/LiveCameraHamster.h"
#include "game/LiveCameraManager.h"
#include "support/GameScreenFixture.h"

namespace hamcam::test {

// The home screen on the game-screen fixture, with its cameras looked up as the player finds
// them.
class HomeScreenTest : public GameScreenFixture {
protected:
    using GameTag = data::GameTag;

    // Switches to the home screen (no transition) and runs it until it plays.
    void enterHome() { enter(SceneId::SCENE_GAME, State::FLOW_GAME_START, 60); }

    static game::GameScene* home() { return runningLayerAs<game::GameScene>(); }
    // The home screen's actor under `tag`, as T; nullptr while another screen is on top.
    template <class T> static T* homeActor(int tag) { return childByTag<T>(home(), tag); }

    // Camera c of the running home screen.
    static game::LiveCameraButton* camera(int c) {
        auto* manager = homeActor<game::LiveCameraManager>(GameTag::GAME_CLASS_LIVECAMERA_MANAGER);
        if (manager == nullptr) {
            return nullptr;
        }
        for (Actor* content : manager->getContentChildren()) {
            auto* button = dynamic_cast<game::LiveCameraButton*>(content);
            if (button != nullptr && button->getCameraIndex() == c) {
                return button;
            }
        }
        return nullptr;
    }
    // Where camera c is on the screen.
    static engine::Vec2 cameraPoint(int c) {
        game::LiveCameraButton* button = camera(c);
        return button != nullptr ? button->getPosition() : engine::Vec2(-1000, -1000);
    }
    // Whether camera c shows its hamster now.
    static bool showsHamster(int c) {
        game::LiveCameraButton* button = camera(c);
        return button != nullptr && button->isCameraEnabled() && button->getHamster() != nullptr &&
               button->getHamster()->isShown() && button->getHamster()->isVisible();
    }
};

} // namespace hamcam::test
