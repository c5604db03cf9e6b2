/*
 * Turns a button tag into a new button by looking it up in a table of maker functions, a lookup it
 * shares with the base class.
 */
#include "star/StarButtonCreator.h"

#include "data/StarTag.h"
#include "star/StarLevelUpButton.h"
#include "star/StarNextBoxButton.h"
#include "star/StarPrevBoxButton.h"

namespace star {

StarButtonCreator* StarButtonCreator::create() {
    return engine::createAutoreleased<StarButtonCreator>();
}

bool StarButtonCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_CREATOR_BUTTON);
    return true;
}

Actor* StarButtonCreator::createActor(int tag) {
    using data::StarTag;
    // Each row pairs a tag with the function that makes its class, so a new button on this screen
    // needs a row here.
    static constexpr MakerRow kTable[] = {
        {StarTag::STAR_CLASS_BUTTON_LEVELUP, &make<StarLevelUpButton>},
        {StarTag::STAR_CLASS_BUTTON_NEXT, &make<StarNextBoxButton>},
        {StarTag::STAR_CLASS_BUTTON_PREV, &make<StarPrevBoxButton>},
    };
    return createFromTable(tag, kTable);
}

} // namespace star
