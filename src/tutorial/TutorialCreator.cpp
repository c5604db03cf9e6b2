#include "tutorial/TutorialCreator.h"

#include "data/TutorialTag.h"
#include "tutorial/TutorialCloseButton.h"

namespace tutorial {

TutorialCreator* TutorialCreator::create() {
    return engine::createAutoreleased<TutorialCreator>();
}

bool TutorialCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::TutorialTag::TUTORIAL_CLASS_CREATOR);
    return true;
}

Actor* TutorialCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == data::TutorialTag::TUTORIAL_CLASS_BUTTON_CLOSE) {
        actor = TutorialCloseButton::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace tutorial
