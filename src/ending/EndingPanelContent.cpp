/*
 * Shows one ending text panel for its set time, then hands over. setInitData takes the record,
 * shows the picture, sets the matching hamster wiggling and starts the per-frame clock; updateGame
 * adds up time and calls endPanel once it is reached. Panels are chained through a stored flag,
 * except that the last one changes the scene instead.
 */
#include "ending/EndingPanelContent.h"

#include "base/ChildByTag.h"
#include "data/ChangeSceneData.h"
#include "data/DataKey.h"
#include "data/EndingTag.h"
#include "data/State.h"
#include "ending/EndingHamsterContent.h"
#include "ending/EndingHamsterManager.h"
#include "ending/EndingPanelAddBridgeData.h"
#include "ending/EndingPanelBridgeData.h"
#include "engine/Log.h"
#include "lib/SingletonChangeScene.h"

#include <string>

namespace ending {

EndingPanelContent* EndingPanelContent::create() {
    return engine::createAutoreleased<EndingPanelContent>();
}

bool EndingPanelContent::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(data::EndingTag::ENDING_CLASS_PANEL);
    addEnableState(data::State::FLOW_ENDING_START);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f + 100.0f);
    return true;
}

void EndingPanelContent::setInitData(BaseBridgeData* data) {
    auto* bridge = dynamic_cast<EndingPanelBridgeData*>(data);
    if (bridge == nullptr) {
        engine::log("エンディングのパネルのデータがない");
        return;
    }
    index_ = bridge->getIndex();
    last_ = bridge->getLast();
    viewSec_ = bridge->getViewSec();
    createContentImage("label_ending_" + std::to_string(index_ + 1) + ".png");
    wiggleHamster();
    // The clock starts only after viewSec_ is filled in; with its initial 0, the first counted
    // tick would end the panel.
    schedule(&EndingPanelContent::updateGame);
}

void EndingPanelContent::wiggleHamster() {
    const int hamster = EndingPanelAddBridgeData::getWiggleHamster(index_);
    if (hamster == EndingPanelAddBridgeData::NO_HAMSTER) {
        return;
    }
    auto* manager =
        childByTag<EndingHamsterManager>(getScene(), data::EndingTag::ENDING_CLASS_HAMSTER_MANAGER);
    auto* content =
        childByTag<EndingHamsterContent>(manager, data::EndingTag::ENDING_CLASS_HAMSTER + hamster);
    if (content == nullptr) {
        engine::log("揺れるハムスターがいない %d", hamster);
        return;
    }
    // The wiggle is rounded up to whole cycles, so it can outlast the panel slightly.
    content->wiggle(viewSec_);
}

void EndingPanelContent::updateGame(float seconds) {
    // Outside the enabled state elapsed_ stands still, so the panel resumes with its remaining
    // time.
    if (!isStateRegister()) {
        return;
    }
    elapsed_ += seconds;
    if (elapsed_ >= viewSec_) {
        // Stopped before ending, because the last panel stays in the tree during the scene change
        // and would otherwise request it again on every tick.
        unschedule(&EndingPanelContent::updateGame);
        endPanel();
    }
}

void EndingPanelContent::endPanel() {
    if (last_) {
        lib::SingletonChangeScene::getInstance()->changeScene(
            data::ChangeSceneData::SCENE_STAFFROLL, CHANGE_SCENE_SEC);
        writeBoolData(data::DataKey::DATAKEY_BOOL_ENDING_END, true);
        return;
    }
    writeBoolData(data::DataKey::DATAKEY_BOOL_ENDING_PANEL, true);
    destory();
    // Comes last, as the parent may hold the final reference; no member may be touched after it.
    removeFromParent();
}

} // namespace ending
