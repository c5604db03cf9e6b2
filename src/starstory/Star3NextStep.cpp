/*
 * Chooses where the story goes once a star has been paid: a change of game state for the review
 * request within the running scene, or a faded scene change to the star screen.
 */
#include "starstory/Star3NextStep.h"

#include "data/ChangeSceneData.h"
#include "data/State.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"

namespace starstory3 {

void goOnAfterRewards(int openStars) {
    if (openStars == 2 || openStars == 5) {
        lib::SingletonGameState::getInstance()->changeState(data::State::FLOW_STARSTORY3_REVIEW);
        return;
    }
    backToStarScene();
}

void backToStarScene() {
    lib::SingletonChangeScene::getInstance()->changeScene(data::ChangeSceneData::SCENE_STAR,
                                                          STORY3_CHANGE_SCENE_SEC);
}

} // namespace starstory3
