/*
 * Builds the home screen's cameras step by step during loading. Each step finds the manager,
 * creator and layout node on the scene by tag, makes a record and a button, has the layout fill
 * the record and hands it to the button.
 */
#include "game/LiveCameraFactory.h"

#include "base/BaseContentAddBridgeData.h"
#include "base/BaseCreator.h"
#include "base/BaseManager.h"
#include "base/ChildByTag.h"
#include "data/GameConstData.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "game/LiveCameraBridgeData.h"

namespace game {

using data::GameTag;

LiveCameraFactory* LiveCameraFactory::create() {
    return engine::createAutoreleased<LiveCameraFactory>();
}

bool LiveCameraFactory::init() {
    if (!BaseFactory::init()) {
        return false;
    }
    initTag(GameTag::GAME_CLASS_LIVECAMERA_FACTORY);
    addPrepareFactoryData(data::State::FLOW_GAME_LOAD);
    return true;
}

bool LiveCameraFactory::prepareContentFactory(int count) {
    if (count >= data::GameConstData::GAME_CAMERA_NUM) {
        return true;
    }
    engine::Node* scene = getScene();
    if (scene == nullptr) {
        return true;
    }
    auto* manager = childByTag<BaseManager>(scene, GameTag::GAME_CLASS_LIVECAMERA_MANAGER);
    auto* creator = childByTag<BaseCreator>(scene, GameTag::GAME_CLASS_CREATOR_LIVECAMERA);
    auto* addData =
        childByTag<BaseContentAddBridgeData>(scene, GameTag::GAME_CLASS_LIVECAMERA_ADDDATA);
    LiveCameraBridgeData* record = LiveCameraBridgeData::create();
    Actor* content = createContent(GameTag::GAME_CLASS_LIVECAMERA_BUTTON, manager, creator);
    if (record != nullptr && content != nullptr) {
        // The record must be filled first: the button reads its position, index, wait and picture
        // stem at once and ignores a second call.
        calcContentData(record, addData, count);
        content->setInitData(record);
    }
    // Reached even when no record or button could be made, so a failed camera does not hold up the
    // loading.
    addInitCount();
    return false;
}

} // namespace game
