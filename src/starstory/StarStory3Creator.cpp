/*
 * Turns a class tag into one of the actors of the star's arrival in story 3: the star, its two
 * sparkle factories and the circle. StarStory3Scene::createClasses lists the same four tags, so an
 * actor added to one list must be added to the other. The banners and the review request have
 * creators of their own.
 */
#include "starstory/StarStory3Creator.h"

#include "data/StarStoryTag.h"
#include "starstory/FireStarContent3.h"
#include "starstory/StarCircleShine3.h"
#include "starstory/StarFireCircleShineEffect3Factory.h"
#include "starstory/StarFireLineShineEffect3Factory.h"

namespace starstory3 {

StarStory3Creator* StarStory3Creator::create() {
    return engine::createAutoreleased<StarStory3Creator>();
}

bool StarStory3Creator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_CREATOR);
    return true;
}

Actor* StarStory3Creator::createActor(int tag) {
    using data::StarStoryTag;
    static constexpr MakerRow kTable[] = {
        {StarStoryTag::STARSTORY3_CLASS_CONTENT_FIRE, &make<FireStarContent3>},
        {StarStoryTag::STARSTORY3_CLASS_EFFECT_SHINE_FIRELINE,
         &make<StarFireLineShineEffect3Factory>},
        {StarStoryTag::STARSTORY3_CLASS_EFFECT_SHINE_FIRECIRCLE,
         &make<StarFireCircleShineEffect3Factory>},
        {StarStoryTag::STARSTORY3_CLASS_EFFECT_CIRCLE, &make<StarCircleShine3>},
    };
    return createFromTable(tag, kTable);
}

} // namespace starstory3
