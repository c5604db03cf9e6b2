/*
 * Maps the two staff-roll tags, the credits and the hamster, to functions that make them. An actor
 * is made only when its tag is asked for, and a further one needs its own row in the table.
 */
#include "staffroll/StaffRollCreator.h"

#include "data/StaffRollTag.h"
#include "staffroll/StaffRollHamsterAnimation.h"
#include "staffroll/StaffRollLabelContent.h"

namespace staffroll {

StaffRollCreator* StaffRollCreator::create() {
    return engine::createAutoreleased<StaffRollCreator>();
}

bool StaffRollCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::StaffRollTag::STAFFROLL_CLASS_CREATOR);
    return true;
}

Actor* StaffRollCreator::createActor(int tag) {
    using data::StaffRollTag;
    static constexpr MakerRow kTable[] = {
        {StaffRollTag::STAFFROLL_CLASS_LABEL_CONTENT, &make<StaffRollLabelContent>},
        {StaffRollTag::STAFFROLL_CLASS_HAMSTER_ANIME, &make<StaffRollHamsterAnimation>},
    };
    return createFromTable(tag, kTable);
}

} // namespace staffroll
