/*
 * Turns a class tag into one of story 3's two banners or its success panel.
 * StarStory3Scene::createEyecatchClasses lists the same three tags and puts them all on one layer,
 * so a new banner needs a row in the table here and an entry in that list.
 */
#include "starstory/StarStory3EyecatchCreator.h"

#include "data/StarStoryTag.h"
#include "starstory/Star3CameraEyecatch.h"
#include "starstory/Star3FireSuccessEyecatch.h"
#include "starstory/Star3FireSuccessPanel.h"

namespace starstory3 {

StarStory3EyecatchCreator* StarStory3EyecatchCreator::create() {
    return engine::createAutoreleased<StarStory3EyecatchCreator>();
}

bool StarStory3EyecatchCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_CREATOR_EYECATCH);
    return true;
}

Actor* StarStory3EyecatchCreator::createActor(int tag) {
    using data::StarStoryTag;
    static constexpr MakerRow kTable[] = {
        {StarStoryTag::STARSTORY3_CLASS_EYECATCH_SUCCESS, &make<Star3FireSuccessEyecatch>},
        {StarStoryTag::STARSTORY3_CLASS_EYECATCH_CAMERA, &make<Star3CameraEyecatch>},
        {StarStoryTag::STARSTORY3_CLASS_PANEL_SUCCESS, &make<Star3FireSuccessPanel>},
    };
    return createFromTable(tag, kTable);
}

} // namespace starstory3
