/*
 * Turns the close button's tag into a new button through a one-row table. The tutorial scene
 * registers this creator and asks it for that one actor.
 */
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
    using data::TutorialTag;
    static constexpr MakerRow kTable[] = {
        {TutorialTag::TUTORIAL_CLASS_BUTTON_CLOSE, &make<TutorialCloseButton>},
    };
    return createFromTable(tag, kTable);
}

} // namespace tutorial
