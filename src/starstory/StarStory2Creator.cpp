/*
 * Turns a class tag into one of story 2's actors, the star or the factory of its sparkles.
 * StarStory2Scene::createClasses passes the same two tags along with this creator, so a new actor
 * needs both a table row here and an entry there.
 */
#include "starstory/StarStory2Creator.h"

#include "data/StarStoryTag.h"
#include "starstory/FireStarContent2.h"
#include "starstory/StarFireLineShineEffect2Factory.h"

namespace starstory2 {

StarStory2Creator* StarStory2Creator::create() {
    return engine::createAutoreleased<StarStory2Creator>();
}

bool StarStory2Creator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY2_CLASS_CREATOR);
    return true;
}

Actor* StarStory2Creator::createActor(int tag) {
    using data::StarStoryTag;
    static constexpr MakerRow kTable[] = {
        {StarStoryTag::STARSTORY2_CLASS_CONTENT_FIRE, &make<FireStarContent2>},
        {StarStoryTag::STARSTORY2_CLASS_EFFECT_SHINE_FIRELINE,
         &make<StarFireLineShineEffect2Factory>},
    };
    return createFromTable(tag, kTable);
}

} // namespace starstory2
