/*
 * Turns a class tag into one of story 1's main actors: the laboratory, the ground or the star.
 * StarStoryScene::createStoryClasses lists the same three tags. The fire trail and its sparkles
 * are made by StarStoryEffectCreator, so their tags have no row here.
 */
#include "starstory/StarStoryCreator.h"

#include "data/StarStoryTag.h"
#include "starstory/FireStarContent.h"
#include "starstory/StarEarthBack.h"
#include "starstory/StarLabBack.h"

namespace starstory {

StarStoryCreator* StarStoryCreator::create() {
    return engine::createAutoreleased<StarStoryCreator>();
}

bool StarStoryCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY_CLASS_CREATOR);
    return true;
}

Actor* StarStoryCreator::createActor(int tag) {
    using data::StarStoryTag;
    static constexpr MakerRow kTable[] = {
        {StarStoryTag::STARSTORY_CLASS_BACK_LAB, &make<StarLabBack>},
        {StarStoryTag::STARSTORY_CLASS_BACK_EARTH, &make<StarEarthBack>},
        {StarStoryTag::STARSTORY_CLASS_CONTENT_FIRE, &make<FireStarContent>},
    };
    return createFromTable(tag, kTable);
}

} // namespace starstory
