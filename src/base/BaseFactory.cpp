/*
 * Builds a screen's contents step by step while it loads, then serves requests for more. While the
 * load confirm is open and the flow state is in the prepare list, updateGame calls
 * prepareContentFactory once a frame; a true answer finishes the confirm and sets the load flag.
 * After that it polls the request key in the always states, or stops updating if there are none.
 * The count passed to each step moves on through addInitCount.
 */
#include "base/BaseFactory.h"

#include "base/BaseContentAddBridgeData.h"
#include "base/BaseCreator.h"
#include "base/BaseManager.h"
#include "data/CommonAttribute.h"
#include "data/CommonConstData.h"
#include "engine/Log.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"

#include <algorithm>

bool BaseFactory::init() {
    if (!Actor::init()) {
        return false;
    }
    initAttribute(data::CommonAttribute::ATTR_ACTOR_LOAD);
    addConfirm(data::CommonConstData::CONFIRM_LOAD);
    schedule(&BaseFactory::updateGame);
    return true;
}

void BaseFactory::addAlwaysFactoryData(int state, const std::string& key) {
    alwaysStates_.push_back(state);
    // One key serves all always states, so a later call replaces the key given before.
    requestKey_ = key;
}

bool BaseFactory::isInPrepareList(int state) const {
    return std::find(prepareStates_.begin(), prepareStates_.end(), state) != prepareStates_.end();
}

bool BaseFactory::isPrepareState() const {
    return prepareStates_.empty() || isInPrepareList(getState()->state());
}

bool BaseFactory::isPlayState() const {
    int state = getState()->state();
    return std::find(alwaysStates_.begin(), alwaysStates_.end(), state) != alwaysStates_.end();
}

Actor* BaseFactory::createContent(int tag, BaseManager* manager, BaseCreator* creator) {
    // Checked before creating, so no actor is made without a manager to hold it.
    if (manager == nullptr || creator == nullptr) {
        engine::log("コンテンツを作れない tag:%d", tag);
        return nullptr;
    }
    Actor* content = creator->createActor(tag);
    if (content != nullptr) {
        manager->addChild(content);
    }
    return content;
}

BaseContentBridgeData* BaseFactory::calcContentData(BaseContentBridgeData* data,
                                                    BaseContentAddBridgeData* addData, int index) {
    if (addData == nullptr) {
        return data;
    }
    return addData->addContentBridgeData(data, index);
}

void BaseFactory::conditionAlwaysKey() {
    if (getRead()->readBoolData(requestKey_)) {
        alwaysContentFactory();
        // Cleared after the build, so one true value yields one content; a true written during the
        // build is overwritten.
        writeBoolData(requestKey_, false);
    }
}

void BaseFactory::updateGame(float seconds) {
    const std::string loadKey = data::CommonConstData::CONFIRM_LOAD;
    // With no prepare states there is nothing to build first, so loading counts as done and the
    // frame goes on to the request check.
    if (prepareStates_.empty()) {
        loadEnd_ = true;
        finishConfirm(loadKey);
    }
    elapsed_ += seconds;
    if (!isConfirmEnd(loadKey)) {
        if (!isInPrepareList(getState()->state())) {
            // Built outside its screen's load: nothing to lay out, do not hold the scene.
            finishConfirm(loadKey);
            loadEnd_ = true;
            return;
        }
        engine::log("作成時間:%f 間隔:%f 数:%d", elapsed_, seconds, count_);
        if (prepareContentFactory(count_)) {
            finishConfirm(loadKey);
            loadEnd_ = true;
            count_ = 0;
            // With always states the update keeps running, and a waiting request can be served in
            // this same frame.
            if (alwaysStates_.empty()) {
                unschedule(&BaseFactory::updateGame);
                return;
            }
        }
    }
    if (isPlayState() && !requestKey_.empty()) {
        conditionAlwaysKey();
    }
}
