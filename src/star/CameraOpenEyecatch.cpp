/*
 * Plays the camera banner through the base eyecatch, adding two number labels to it. init ties the
 * banner to its request key and its flow states, creates the picture and then hangs the labels on
 * it. When the banner is to play, createEyecatchAction fills the labels before the base starts the
 * animation.
 */
#include "star/CameraOpenEyecatch.h"

#include "data/DataKey.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "star/StarCameraPlaceLabel.h"
#include "star/StarLabelEyecatchBonus.h"

namespace star {

using data::State;

CameraOpenEyecatch* CameraOpenEyecatch::create() {
    return engine::createAutoreleased<CameraOpenEyecatch>();
}

bool CameraOpenEyecatch::init() {
    if (!BaseEyecatch::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_EYECATCH_CAMERA);
    addEnableState(State::FLOW_STAR_START);
    setEyecatchKey(data::DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN);
    addEyecatchState(State::FLOW_STAR_START, State::FLOW_STAR_CAMERA, State::FLOW_STAR_START);
    // Has to come before createLabels, which uses this picture as the parent of the labels.
    createContentImage("eyecatch_camera.png");
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    // The labels exist from the start: a request left standing plays in the first frame of play.
    createLabels();
    return true;
}

void CameraOpenEyecatch::createLabels() {
    engine::Node* banner = getContentImage();
    // Without a banner both label pointers stay null, which createEyecatchAction checks for.
    if (banner == nullptr) {
        return;
    }
    placeLabel_ = StarCameraPlaceLabel::create();
    if (placeLabel_ != nullptr) {
        banner->addChild(placeLabel_, State::VIEW_CENTER,
                         data::StarTag::STAR_CLASS_EYECATCH_LABEL_PLACE);
    }
    bonusLabel_ = StarLabelEyecatchBonus::create();
    if (bonusLabel_ != nullptr) {
        banner->addChild(bonusLabel_, State::VIEW_CENTER,
                         data::StarTag::STAR_CLASS_EYECATCH_LABEL_BONUS);
    }
}

void CameraOpenEyecatch::createEyecatchAction(engine::Sprite* sprite) {
    if (placeLabel_ != nullptr) {
        placeLabel_->updateInfo(0);
    }
    if (bonusLabel_ != nullptr) {
        bonusLabel_->updateInfo(0);
        // The rise of 50 is relative to the label's current height, not a fixed place on the
        // banner.
        bonusLabel_->setPositionY(bonusLabel_->getPositionY() + BONUS_RISE);
    }
    BaseEyecatch::createEyecatchAction(sprite);
}

} // namespace star
