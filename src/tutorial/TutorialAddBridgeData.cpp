/*
 * Fills in the record of a tutorial page with its index and its place in the list.
 * TutorialContent::setInitData later reads both to position the page and choose its picture.
 */
#include "tutorial/TutorialAddBridgeData.h"

#include "data/TutorialTag.h"
#include "tutorial/TutorialBridgeData.h"

namespace tutorial {

TutorialAddBridgeData* TutorialAddBridgeData::create() {
    return engine::createAutoreleased<TutorialAddBridgeData>();
}

bool TutorialAddBridgeData::init() {
    if (!BaseContentAddBridgeData::init()) {
        return false;
    }
    initTag(data::TutorialTag::TUTORIAL_CLASS_ADD_DATA);
    return true;
}

engine::Vec2 TutorialAddBridgeData::calcPosition(int index) const {
    // With a display height of 1000, page 0 lies at y = 0 and page 2 at y = -2000.
    return engine::Vec2(0.0f, -static_cast<float>(index) * getDisplayHeight());
}

BaseContentBridgeData* TutorialAddBridgeData::addContentBridgeData(BaseContentBridgeData* data,
                                                                   int index) {
    // A record of another type is returned unchanged.
    if (auto* page = dynamic_cast<TutorialBridgeData*>(data)) {
        page->setIndex(index);
        page->setContentPosition(calcPosition(index));
    }
    return data;
}

} // namespace tutorial
