/*
 * Turns a class tag into the fire trail of story 1 or the factory of the trail's sparkles.
 * StarStoryScene::createEffectClasses lists the same two tags, so an effect added to this table
 * appears in the story only when it is listed there too.
 */
#include "starstory/StarStoryEffectCreator.h"

#include "data/StarStoryTag.h"
#include "starstory/StarFireEffectLine.h"
#include "starstory/StarFireLineShineEffectFactory.h"

namespace starstory {

StarStoryEffectCreator* StarStoryEffectCreator::create() {
    return engine::createAutoreleased<StarStoryEffectCreator>();
}

bool StarStoryEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY_CLASS_CREATOR_EFFECT);
    return true;
}

Actor* StarStoryEffectCreator::createActor(int tag) {
    using data::StarStoryTag;
    static constexpr MakerRow kTable[] = {
        {StarStoryTag::STARSTORY_CLASS_EFFECT_SHINE_FIRELINE,
         &make<StarFireLineShineEffectFactory>},
        {StarStoryTag::STARSTORY_CLASS_EFFECT_LINE, &make<StarFireEffectLine>},
    };
    return createFromTable(tag, kTable);
}

} // namespace starstory
