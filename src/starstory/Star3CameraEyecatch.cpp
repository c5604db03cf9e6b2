#include "starstory/Star3CameraEyecatch.h"

#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/SoundData.h"
#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/Sprite.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Sound.h"
#include "starstory/Star3BannerFade.h"
#include "starstory/Star3NextStep.h"
#include "starstory/Star3Reward.h"

#include <algorithm>
#include <string>

namespace starstory3 {

using data::State;

Star3CameraEyecatch* Star3CameraEyecatch::create() {
    return engine::createAutoreleased<Star3CameraEyecatch>();
}

bool Star3CameraEyecatch::init() {
    if (!BaseEyecatch::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_EYECATCH_CAMERA);
    setEyecatchKey(data::DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN);
    addEyecatchState(State::FLOW_STARSTORY3_START, State::FLOW_STARSTORY3_EYECATCH_CAMERA,
                     State::FLOW_STARSTORY3_START);
    createContentImage("eyecatch_camera.png");
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    // Only this story's own reward asks for the banner; a request left in the store (a damaged
    // one) would otherwise show it, and leave the story, before the star has even arrived.
    writeBoolData(data::DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN, false);
    camerasBefore_ = getRead()->readIntegerData(data::DataKey::DATAKEY_INT_CAMERA_OPEN);
    // The camera that opens next; a damaged count still names one of the six pictures.
    const int camera = std::clamp(camerasBefore_, 0, data::GameConstData::MAX_CAMERA_NUM - 1) + 1;
    place_ = engine::Sprite::create("label_cameraopen_" + std::to_string(camera) + ".png");
    if (place_ != nullptr) {
        place_->setPosition(200, 190);
        place_->setOpacity(0);
        if (engine::Node* banner = getContentImage()) {
            banner->addChild(place_);
        } else {
            addChild(place_);
        }
    }
    return true;
}

void Star3CameraEyecatch::createEyecatchAction(engine::Sprite* sprite) {
    lib::Sound::playSound(data::SoundData::SOUND_LEVELUP);
    if (sprite == nullptr) {
        endEyecatchAction();
        return;
    }
    playBanner(sprite, HOLD_SEC, [this] { endEyecatchAction(); });
    if (place_ != nullptr) {
        place_->runAction(engine::Sequence::create(createBannerFade(HOLD_SEC)));
    }
    addBannerBonus(this, 0, -27, Star3Reward::cameraBonus(camerasBefore_), HOLD_SEC);
}

void Star3CameraEyecatch::endEyecatchAction() {
    BaseEyecatch::endEyecatchAction();
    goOnAfterRewards(Star3Reward::countOpenStars());
}

} // namespace starstory3
