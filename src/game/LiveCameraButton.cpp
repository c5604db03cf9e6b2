#include "game/LiveCameraButton.h"

#include "data/ChangeSceneData.h"
#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/LiveCameraBridgeData.h"
#include "game/LiveCameraHamster.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/PauseTimer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {

using data::DataKey;

namespace {

constexpr const char* kCameraSheet = "button_live_camera.plist";

} // namespace

LiveCameraButton* LiveCameraButton::create() {
    return engine::createAutoreleased<LiveCameraButton>();
}

bool LiveCameraButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_LIVECAMERA_BUTTON);
    addEnableState(data::State::FLOW_GAME_START);
    pauseTimer_ = lib::tool::PauseTimer::create();
    if (pauseTimer_ == nullptr) {
        return false;
    }
    addChild(pauseTimer_);
    schedule(&LiveCameraButton::updateGame);
    return true;
}

LiveCameraButton::~LiveCameraButton() {
    if (!built_) {
        return;
    }
    // The rest of the wait, for the next home screen to resume. The stored wait is the one this
    // stay counted against (30 s after a tap here, or what an earlier stay left), so the rest is
    // that minus the seconds counted since.
    float rest = 0.0f;
    if (!enabled_) {
        rest = std::max(0.0f, currentStoredWait() - waited_);
    }
    writeFloatData(DataKey::DATAKEY_FLOAT_MULTI_CAMERA_SEC, rest, cameraIndex_);
}

void LiveCameraButton::setInitData(BaseBridgeData* data) {
    auto* camera = dynamic_cast<LiveCameraBridgeData*>(data);
    if (camera == nullptr || built_) {
        return;
    }
    addChild(camera);
    createBackImage(camera->getCameraBackImage());
    disableCamera();
    setButtonPosition(camera->getContentPosition());
    cameraIndex_ = camera->getKindPlace();
    wait_ = camera->getCameraSec();
    hamster_ = LiveCameraHamster::create();
    if (hamster_ != nullptr) {
        hamster_->setInitData(camera);
        addChild(hamster_, data::State::VIEW_CENTER);
    }
    built_ = true;
    if (isCameraOpen()) {
        initButtonEnable();
        if (closed_ != nullptr) {
            closed_->setVisible(false);
        }
    } else {
        if (hamster_ != nullptr) {
            hamster_->hideHamster();
        }
        if (closed_ != nullptr) {
            closed_->setVisible(true);
        }
    }
}

void LiveCameraButton::createBackImage(const std::string& stem) {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kCameraSheet);
    createButton(engine::Sprite::createWithSpriteFrameName(stem + "_off.png"),
                 engine::Sprite::createWithSpriteFrameName(stem + "_off.png"),
                 engine::Sprite::createWithSpriteFrameName(stem + "_dis.png"));
    if (closed_ != nullptr) {
        removeChild(closed_, true);
        closed_ = nullptr;
    }
    closed_ = engine::Sprite::create(stem + "_close.png");
    if (closed_ != nullptr) {
        addChild(closed_, data::State::VIEW_FRONT);
    }
}

bool LiveCameraButton::isCameraOpen() const {
    return cameraIndex_ < getRead()->readIntegerData(DataKey::DATAKEY_INT_CAMERA_OPEN);
}

float LiveCameraButton::currentStoredWait() const {
    float stored = getRead()->readFloatData(DataKey::DATAKEY_FLOAT_MULTI_CAMERA_SEC, cameraIndex_);
    // No wait of the game is longer than the camera's own; anything else (negative, too long,
    // not a number) comes from a damaged save and must not keep a camera shut.
    if (!(stored > 0.0f)) {
        return 0.0f;
    }
    return std::min(stored, wait_);
}

float LiveCameraButton::currentWait() const {
    float w = currentStoredWait();
    if (getRead()->readBoolData(DataKey::DATAKEY_BOOL_FEVER) && w >= FEVER_WAIT_SEC) {
        w = FEVER_WAIT_SEC;
    }
    return w;
}

void LiveCameraButton::initButtonEnable() {
    // The time away is read from the stamp here, once: the home screen moves the stamp on when
    // it has paid, and from now on this camera counts the wall clock itself.
    const float away = awaySinceLastCount();
    lastCounted_ = engine::clock::nowPrecise();
    credited_ = false;
    if (currentWait() - away <= 0.0f) {
        waited_ = 0;
        enableCamera();
        return;
    }
    waited_ = away;
    if (hamster_ != nullptr) {
        hamster_->hideHamster();
    }
}

void LiveCameraButton::setAdMovieDisableArea() {
    if (cameraIndex_ != 0) {
        return;
    }
    engine::Node* scene = getScene();
    engine::Node* offer =
        scene != nullptr ? scene->getChildByTag(data::GameTag::GAME_CLASS_BUTTON_ADMOVIE) : nullptr;
    if (offer != nullptr && offer->isVisible()) {
        setDisableTouchPos(offer->getPosition());
        setDisableTouchSize(engine::Size(ADMOVIE_DISABLE_SIZE, ADMOVIE_DISABLE_SIZE));
    } else {
        setDisableTouchSize(engine::Size(0, 0));
    }
}

void LiveCameraButton::executeContent() {
    if (!enabled_ || hamster_ == nullptr) {
        return;
    }
    int kind = hamster_->getHamsterKind();
    if (kind < 0) {
        return;
    }
    // A harvest is already on its way in: one tap, one harvest.
    if (getRead()->readBoolData(DataKey::DATAKEY_BOOL_LIVECAMERA_POP)) {
        return;
    }
    writeBoolData(DataKey::DATAKEY_BOOL_LIVECAMERA_POP, true);
    writeIntegerData(DataKey::DATAKEY_INT_LIVECAMERA_KIND, kind);
    disableCamera();
    writeFloatData(DataKey::DATAKEY_FLOAT_MULTI_CAMERA_SEC, wait_, cameraIndex_);
    getChangeScene()->pushScene(data::ChangeSceneData::SCENE_HARVEST, 0, getState()->state());
    pauseTimer_->stampKeepingUnpaid();
    credited_ = false;
    waited_ = 0;
    // The wait runs from the tap, whatever the harvest or a trip to the background does to the
    // stamp meanwhile.
    lastCounted_ = engine::clock::nowPrecise();
    hamster_->hideHamster();
    int catches = getRead()->readIntegerData(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM);
    if (catches < INT_MAX) {
        writeIntegerData(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM, std::max(0, catches) + 1);
    }
}

float LiveCameraButton::awaySinceLastCount() {
    // Before its first count (on building) the camera knows only the stamp, when the player
    // left the home screen; after that, the wall-clock second it last counted (a screen pushed
    // over the home screen, the fever eyecatch, the background all lie after it).
    const double since = lastCounted_ >= 0 ? engine::clock::nowPrecise() - lastCounted_
                                           : static_cast<double>(pauseTimer_->getSpendTime());
    // A clock set back gives a negative time away; it must not lengthen the wait.
    return static_cast<float>(std::max(0.0, since));
}

void LiveCameraButton::enableCamera() {
    enableButton();
    enabled_ = true;
}

void LiveCameraButton::disableCamera() {
    disableButton();
    enabled_ = false;
}

void LiveCameraButton::updateGame(float seconds) {
    if (!isStateRegister()) {
        credited_ = false;
        return;
    }
    setAdMovieDisableArea();
    if (enabled_ || !built_ || !isCameraOpen()) {
        return;
    }
    const double now = engine::clock::nowPrecise();
    if (!credited_) {
        waited_ += awaySinceLastCount();
        credited_ = true;
        lastCounted_ = now;
    }
    // No frames run while the app is in the background, but the wall clock does, and a wait
    // keeps running while the player is away: count whichever is longer since the last count.
    const double sinceLast = lastCounted_ >= 0 ? now - lastCounted_ : 0.0;
    waited_ += std::max(seconds, static_cast<float>(sinceLast));
    lastCounted_ = now;
    if (currentWait() - waited_ <= 0.0f) {
        waited_ = 0;
        enableCamera();
        if (hamster_ != nullptr) {
            hamster_->setVisible(true);
        }
    }
}

} // namespace game
