/*
 * Picks, shows and hides the hamster of one camera, polling the parent button on each update to
 * learn that it has opened. When the button is ready and nothing is shown, updateGame() takes the
 * stored kind, or draws a weighted one and stores it, then builds the picture and starts its
 * motion. A tap fetches the kind through getHamsterKind(), which also clears the stored one. The
 * flag shown_ links these steps: it decides whether a picture is built and whether a tap gets a
 * kind.
 */
#include "game/LiveCameraHamster.h"

#include "base/ChildByTag.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/HamsterDataAccessor.h"
#include "data/State.h"
#include "engine/Action.h"
#include "engine/Sprite.h"
#include "game/GameRandom.h"
#include "game/LiveCameraBridgeData.h"
#include "game/LiveCameraButton.h"
#include "game/LiveCameraHamsterMove.h"
#include "lib/SingletonReadSaveData.h"

#include <algorithm>
#include <string>

namespace game {

using data::DataKey;

LiveCameraHamster* LiveCameraHamster::create() {
    return engine::createAutoreleased<LiveCameraHamster>();
}

bool LiveCameraHamster::init() {
    if (!BaseContent::init()) {
        return false;
    }
    addEnableState(data::State::FLOW_GAME_START);
    move_ = LiveCameraHamsterMove::create();
    if (move_ == nullptr) {
        return false;
    }
    addChild(move_);
    schedule(&LiveCameraHamster::updateGame);
    return true;
}

void LiveCameraHamster::setInitData(BaseBridgeData* data) {
    if (auto* camera = dynamic_cast<LiveCameraBridgeData*>(data)) {
        // The index selects this camera's slot in the store, so it has to be set before the first
        // update reads or writes a kind.
        cameraIndex_ = camera->getKindPlace();
    }
}

int LiveCameraHamster::getHamsterKind() {
    // Clearing the store does not affect the answer, which comes from shownKind_.
    writeIntegerData(DataKey::DATAKEY_INT_MULTI_CAMERA_HAMSTER,
                     data::CommonConstData::INIT_VALUE_INT, cameraIndex_);
    return shown_ ? shownKind_ : -1;
}

int LiveCameraHamster::selectKindByWeight(const std::vector<float>& weights, double r) {
    float sum = 0;
    for (float weight : weights) {
        sum += weight;
    }
    // Written as a negation so that a sum that is not a number also ends here, before the
    // divisions below.
    if (!(sum > 0)) {
        return 0;
    }
    float lower = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        float upper = lower + weights[i];
        // Weights 50, 30 and 20 give the shares 0 to 0.5, 0.5 to 0.8 and 0.8 to 1, so r = 0.6
        // picks index 1. Both ends count, and the lower index wins on a shared border: r = 0.5
        // picks index 0.
        if (lower / sum <= r && r <= upper / sum) {
            return static_cast<int>(i);
        }
        lower = upper;
    }
    return 0;
}

int LiveCameraHamster::openKindCount() const {
    // A damaged count must not reach past the five kinds, nor leave none.
    return std::clamp(getRead()->readIntegerData(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM), 1,
                      data::GameConstData::HAMSTER_MAX_KIND);
}

std::vector<float> LiveCameraHamster::getKindWeights() const {
    const int open = openKindCount();
    engine::Node* scene = getScene();
    std::vector<float> weights;
    for (int i = 0; i < open; ++i) {
        // Index i is taken in the keepers' own kind order (0 golden, 1 djunga), so camera kind 0,
        // djunga, goes by the golden keeper's level and camera kind 1 by djunga's.
        auto* keeper = childByTag<data::BaseHamsterDataKeeper>(
            scene, data::HamsterDataAccessor::getHamsterDataTag(i));
        // A missing keeper still takes its place with weight 0, because the position in the list
        // is the kind that is drawn.
        weights.push_back(keeper != nullptr ? keeper->getHamsterPercent() : 0.0f);
    }
    return weights;
}

int LiveCameraHamster::selectHamsterKind() {
    return selectKindByWeight(getKindWeights(), drawUnitRandom());
}

void LiveCameraHamster::createHamsterImage(int kind) {
    if (sprite_ != nullptr) {
        removeChild(sprite_, true);
        sprite_ = nullptr;
        initContent();
    }
    // Picture numbers start at 1, so kind 0 loads hamster_hip1.png. If loading fails, sprite_
    // stays null and the hamster counts as shown without a picture.
    engine::Sprite* sprite =
        engine::Sprite::create("hamster_hip" + std::to_string(kind + 1) + ".png");
    if (sprite == nullptr) {
        return;
    }
    sprite->setPosition(0, 0);
    sprite->setScale(HAMSTER_SCALE);
    createContentImage(sprite);
    sprite_ = sprite;
}

void LiveCameraHamster::createHamsterMove(int kind) {
    if (sprite_ != nullptr) {
        sprite_->stopAllActions();
        // Most motions move by relative steps, so they must start from the centre or an
        // interrupted one would leave the picture off its place.
        sprite_->setPosition(0, 0);
    }
    setVisible(true);
    shown_ = true;
    shownKind_ = kind;
    engine::Action* motion = move_->createMoveAction(kind);
    if (sprite_ != nullptr && motion != nullptr) {
        sprite_->runAction(motion);
    }
}

int LiveCameraHamster::readStoredKind() const {
    int stored =
        getRead()->readIntegerData(DataKey::DATAKEY_INT_MULTI_CAMERA_HAMSTER, cameraIndex_);
    // -999 means none drawn yet; anything else outside the unlocked kinds comes from an old or
    // damaged save and is drawn again rather than shown.
    return stored >= 0 && stored < openKindCount() ? stored : -1;
}

bool LiveCameraHamster::isButtonEnabled() const {
    auto* button = dynamic_cast<LiveCameraButton*>(getParent());
    return button != nullptr && button->isCameraEnabled();
}

// Leaves the stored kind alone; clearing it is the job of getHamsterKind().
void LiveCameraHamster::hideHamster() {
    setVisible(false);
    shown_ = false;
    shownKind_ = -1;
    if (sprite_ != nullptr) {
        sprite_->stopAllActions();
    }
}

void LiveCameraHamster::updateGame(float seconds) {
    if (!isStateRegister()) {
        // Only the flag is dropped, so on return to play the picture and motion are built again
        // from the stored kind.
        shown_ = false;
        return;
    }
    bool enabled = isButtonEnabled();
    if (enabled && !shown_) {
        int kind = readStoredKind();
        if (kind < 0) {
            kind = selectHamsterKind();
            writeIntegerData(DataKey::DATAKEY_INT_MULTI_CAMERA_HAMSTER, kind, cameraIndex_);
        }
        // The picture comes first, since the motion runs on the sprite made here.
        createHamsterImage(kind);
        createHamsterMove(kind);
    } else if (!enabled && shown_) {
        hideHamster();
    }
}

} // namespace game
