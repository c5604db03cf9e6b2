/*
 * Builds the tutorial's pages one call at a time during the load state. Each call looks up the
 * scroll manager, the scroll creator and the layout data by tag in the scene, so those must
 * already be there, then has a page created and hands it a filled record.
 */
#include "tutorial/TutorialFactory.h"

#include "base/BaseCreator.h"
#include "base/BaseManager.h"
#include "base/ChildByTag.h"
#include "data/State.h"
#include "data/TutorialTag.h"
#include "tutorial/TutorialAddBridgeData.h"
#include "tutorial/TutorialBridgeData.h"

namespace tutorial {

TutorialFactory* TutorialFactory::create() {
    return engine::createAutoreleased<TutorialFactory>();
}

bool TutorialFactory::init() {
    if (!BaseFactory::init()) {
        return false;
    }
    initTag(data::TutorialTag::TUTORIAL_CLASS_FACTORY);
    addPrepareFactoryData(data::State::FLOW_TUTORIAL_LOAD);
    return true;
}

bool TutorialFactory::prepareContentFactory(int index) {
    // With PAGE_NUM at 2, indexes 0 and 1 each go on to build a page and return false; index 2
    // builds nothing and reports the end.
    if (index >= PAGE_NUM) {
        return true;
    }
    engine::Node* scene = getScene();
    if (scene != nullptr) {
        auto* manager =
            childByTag<BaseManager>(scene, data::TutorialTag::TUTORIAL_CLASS_MANAGER_SCROLL);
        auto* creator =
            childByTag<BaseCreator>(scene, data::TutorialTag::TUTORIAL_CLASS_CREATOR_SCROLL);
        auto* addData =
            childByTag<TutorialAddBridgeData>(scene, data::TutorialTag::TUTORIAL_CLASS_ADD_DATA);
        Actor* page = createContent(data::TutorialTag::TUTORIAL_CLASS_CONTENT, manager, creator);
        TutorialBridgeData* record = TutorialBridgeData::create();
        if (page != nullptr && record != nullptr) {
            // The record is filled before the page receives it, since its contents depend on the
            // layout data and the index.
            calcContentData(record, addData, index);
            page->setInitData(record);
        }
    }
    // Counted even when the scene or the page was null, so a page that could not be made still
    // advances the count.
    addInitCount();
    return false;
}

} // namespace tutorial
