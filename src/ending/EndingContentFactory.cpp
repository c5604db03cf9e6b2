/*
 * Makes one ending content per call, using the number made so far both as the stop condition and
 * as the index of the next record. The partners are looked up by tag on each call, so no pointers
 * to them are kept between calls.
 */
#include "ending/EndingContentFactory.h"

#include "base/BaseContentAddBridgeData.h"
#include "base/BaseContentBridgeData.h"
#include "base/BaseCreator.h"
#include "base/BaseManager.h"
#include "base/ChildByTag.h"
#include "engine/Log.h"

namespace ending {

void EndingContentFactory::alwaysContentFactory() {
    if (getInitCount() >= stage_.createNum) {
        engine::log("エンディングはもう全部作った tag:%d 数:%d", getTag(), getInitCount());
        return;
    }
    engine::Node* scene = getScene();
    auto* manager = childByTag<BaseManager>(scene, stage_.managerTag);
    auto* creator = childByTag<BaseCreator>(scene, stage_.creatorTag);
    auto* addData = childByTag<BaseContentAddBridgeData>(scene, stage_.addDataTag);
    Actor* content = createContent(stage_.contentTag, manager, creator);
    if (content == nullptr) {
        return;
    }
    BaseContentBridgeData* bridge = createBridgeData();
    if (bridge != nullptr) {
        content->setInitData(calcContentData(bridge, addData, getInitCount()));
    }
    // Counted after the record is filled, so the first content gets index 0. A failed creation
    // returns earlier and leaves the count alone, so the next call tries the same index again.
    addInitCount();
}

} // namespace ending
