/*
 * Turns a class tag into the review panel or one of its two buttons.
 * StarStory3Scene::createReviewClasses uses it in two steps: the panel is placed first, then the
 * same creator makes the buttons with that panel as their parent. All three actors therefore share
 * this one table.
 */
#include "starstory/StarStory3ReviewCreator.h"

#include "data/StarStoryTag.h"
#include "starstory/StarStory3ReviewButton.h"
#include "starstory/StarStory3ReviewCancelButton.h"
#include "starstory/StarStory3ReviewPanel.h"

namespace starstory3 {

StarStory3ReviewCreator* StarStory3ReviewCreator::create() {
    return engine::createAutoreleased<StarStory3ReviewCreator>();
}

bool StarStory3ReviewCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY3_CLASS_CREATOR_REVIEW);
    return true;
}

Actor* StarStory3ReviewCreator::createActor(int tag) {
    using data::StarStoryTag;
    static constexpr MakerRow kTable[] = {
        {StarStoryTag::STARSTORY3_CLASS_REVIEW_PANEL, &make<StarStory3ReviewPanel>},
        {StarStoryTag::STARSTORY3_CLASS_BUTTON_REVIEW, &make<StarStory3ReviewButton>},
        {StarStoryTag::STARSTORY3_CLASS_BUTTON_REVIEW_CANCEL, &make<StarStory3ReviewCancelButton>},
    };
    return createFromTable(tag, kTable);
}

} // namespace starstory3
