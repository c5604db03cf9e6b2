/*
 * Maps the tags of the page list's parts to functions that make them. The scene requests the
 * manager, layout data and factory from it at setup; the factory later finds this creator by its
 * tag and uses it for the pages, so the tag set in init must match that lookup.
 */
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
    using data::TutorialTag;
    static constexpr MakerRow kTable[] = {
        {TutorialTag::TUTORIAL_CLASS_FACTORY, &make<TutorialFactory>},
        {TutorialTag::TUTORIAL_CLASS_MANAGER_SCROLL, &make<TutorialScrollManager>},
        {TutorialTag::TUTORIAL_CLASS_CONTENT, &make<TutorialContent>},
        {TutorialTag::TUTORIAL_CLASS_ADD_DATA, &make<TutorialAddBridgeData>},
    };
    return createFromTable(tag, kTable);
}

} // namespace tutorial
