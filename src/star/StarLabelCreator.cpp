/*
 * Makes the star screen's text labels and its name plate from their tags, through a table that
 * maps each tag to one class. The label inside the level-up banner is not in it: StarLevelEyecatch
 * creates that one directly.
 */
#include "star/StarLabelCreator.h"

#include "data/StarTag.h"
#include "star/StarLevelLabel.h"
#include "star/StarName.h"
#include "star/StarPointLabel.h"
#include "star/StarRemainExpLabel.h"
#include "star/StarSizeLabel.h"

namespace star {

StarLabelCreator* StarLabelCreator::create() {
    return engine::createAutoreleased<StarLabelCreator>();
}

bool StarLabelCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_CREATOR_LABEL);
    return true;
}

Actor* StarLabelCreator::createActor(int tag) {
    using data::StarTag;
    // StarLevelLabel gives itself this same tag in init, and the level bar later finds it in the
    // scene by that tag.
    static constexpr MakerRow kTable[] = {
        {StarTag::STAR_CLASS_LABEL_LEVEL, &make<StarLevelLabel>},
        {StarTag::STAR_CLASS_LABEL_SIZE, &make<StarSizeLabel>},
        {StarTag::STAR_CLASS_LABEL_REMAIN, &make<StarRemainExpLabel>},
        {StarTag::STAR_CLASS_LABEL_POINT, &make<StarPointLabel>},
        {StarTag::STAR_CLASS_NAME, &make<StarName>},
    };
    return createFromTable(tag, kTable);
}

} // namespace star
