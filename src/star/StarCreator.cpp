/*
 * Turns a tag into a newly made actor of the star screen, from the growing star to the star box.
 * createActor hands the tag and a constant table to createFromTable, where each row pairs a tag
 * with the make function of one class, so callers need the tag alone and not the class.
 */
#include "star/StarCreator.h"

#include "data/StarTag.h"
#include "star/CameraOpenEyecatch.h"
#include "star/StarBoxContent.h"
#include "star/StarBoxManager.h"
#include "star/StarBoxPage.h"
#include "star/StarBoxProfile.h"
#include "star/StarContent.h"
#include "star/StarLevelBar.h"
#include "star/StarLevelEyecatch.h"
#include "star/StarNextGrowSelect.h"

namespace star {

StarCreator* StarCreator::create() {
    return engine::createAutoreleased<StarCreator>();
}

bool StarCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_CREATOR);
    return true;
}

Actor* StarCreator::createActor(int tag) {
    using data::StarTag;
    // A new kind of actor needs a row here and its header included above, since make is
    // instantiated with the class itself.
    static constexpr MakerRow kTable[] = {
        {StarTag::STAR_CLASS_CONTENT, &make<StarContent>},
        {StarTag::STAR_CLASS_EYECATCH_LEVEL, &make<StarLevelEyecatch>},
        {StarTag::STAR_CLASS_EYECATCH_CAMERA, &make<CameraOpenEyecatch>},
        {StarTag::STAR_CLASS_BAR_LEVEL, &make<StarLevelBar>},
        {StarTag::STAR_CLASS_BOX_MANAGER, &make<StarBoxManager>},
        {StarTag::STAR_CLASS_BOX_CONTENT, &make<StarBoxContent>},
        {StarTag::STAR_CLASS_BOX_PROFILE, &make<StarBoxProfile>},
        {StarTag::STAR_CLASS_BOX_PAGE, &make<StarBoxPage>},
        {StarTag::STAR_CLASS_NEXT_GROW_SELECT, &make<StarNextGrowSelect>},
    };
    return createFromTable(tag, kTable);
}

} // namespace star
