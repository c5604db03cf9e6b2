#include "tutorial/TutorialScrollCreator.h"

#include "data/TutorialTag.h"
#include "tutorial/TutorialAddBridgeData.h"
#include "tutorial/TutorialContent.h"
#include "tutorial/TutorialFactory.h"
#include "tutorial/TutorialScrollManager.h"

namespace tutorial {

TutorialScrollCreator* TutorialScrollCreator::create() {
    return engine::createAutoreleased<TutorialScrollCreator>();
}

bool TutorialScrollCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::TutorialTag::TUTORIAL_CLASS_CREATOR_SCROLL);
    return true;
}

Actor* TutorialScrollCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == data::TutorialTag::TUTORIAL_CLASS_FACTORY) {
        actor = TutorialFactory::create();
    } else if (tag == data::TutorialTag::TUTORIAL_CLASS_MANAGER_SCROLL) {
        actor = TutorialScrollManager::create();
    } else if (tag == data::TutorialTag::TUTORIAL_CLASS_CONTENT) {
        actor = TutorialContent::create();
    } else if (tag == data::TutorialTag::TUTORIAL_CLASS_ADD_DATA) {
        actor = TutorialAddBridgeData::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace tutorial
