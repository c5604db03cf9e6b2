#include "starstory/Star3FireSuccessEyecatch.h"

#include "data/ChangeSceneData.h"
#include "data/DataKey.h"
#include "data/SoundData.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "lib/SingletonChangeScene.h"
#include "lib/Sound.h"
#include "starstory/Star3BannerFade.h"
#include "starstory/Star3NextStep.h"
#include "starstory/Star3Reward.h"

namespace starstory3 {

using data::State;

Star3FireSuccessEyecatch* Star3FireSuccessEyecatch::create() {
    return engine::createAutoreleased<Star3FireSuccessEyecatch>();
}

bool Star3FireSuccessEyecatch::init() {
    if (!BaseEyecatch::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_EYECATCH_SUCCESS);
    setEyecatchKey(data::DataKey::DATAKEY_BOOL_EYECATCH_STAR3_SUCCESS);
    addEyecatchState(State::FLOW_STARSTORY3_START, State::FLOW_STARSTORY3_EYECATCH,
                     State::FLOW_STARSTORY3_START);
    // Only the success panel asks for the banner; a request left in the store (a damaged one)
    // would otherwise pay the star before the player has seen it arrive.
    writeBoolData(data::DataKey::DATAKEY_BOOL_EYECATCH_STAR3_SUCCESS, false);
    createContentImage("eyecatch_star3_success.png");
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    return true;
}

void Star3FireSuccessEyecatch::createEyecatchAction(engine::Sprite* sprite) {
    lib::Sound::playSound(data::SoundData::SOUND_LEVELUP);
    // The banner shows what is paid: nothing for a stored star that is none of the thirty.
    bonus_ = Star3Reward::dueStarBonus();
    if (sprite == nullptr) {
        endEyecatchAction();
        return;
    }
    playBanner(sprite, HOLD_SEC, [this] { endEyecatchAction(); });
    addBannerBonus(this, -70, -27, bonus_, HOLD_SEC);
}

void Star3FireSuccessEyecatch::endEyecatchAction() {
    BaseEyecatch::endEyecatchAction();
    const Star3Reward::Outcome outcome = Star3Reward::recordStar(*this, bonus_);
    if (!outcome.saved) {
        // The record is in play all the same: the store keeps it whole and saves it with the
        // next commit the disk takes.
        engine::log("星の記録はまだ保存されていない");
    }
    if (outcome.endingDue) {
        lib::SingletonChangeScene::getInstance()->changeScene(data::ChangeSceneData::SCENE_ENDING,
                                                              STORY3_CHANGE_SCENE_SEC);
        return;
    }
    if (outcome.cameraOpened) {
        return; // the camera banner plays next and goes on from there
    }
    if (!outcome.recorded) {
        backToStarScene();
        return;
    }
    goOnAfterRewards(outcome.openStars);
}

} // namespace starstory3
