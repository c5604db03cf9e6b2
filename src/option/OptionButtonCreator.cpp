/*
 * Maps the tag of each option button to a function that makes that button. OptionScene passes this
 * creator on together with the tags of the buttons it wants, and createActor answers a tag from a
 * single table.
 */
#include "option/OptionButtonCreator.h"

#include "data/OptionTag.h"
#include "option/OptionCloseButton.h"
#include "option/OptionLanguageButton.h"
#include "option/OptionNorapiAdButton.h"
#include "option/OptionObserverButton.h"
#include "option/OptionReviewButton.h"
#include "option/OptionSoundButton.h"

namespace option {

OptionButtonCreator* OptionButtonCreator::create() {
    return engine::createAutoreleased<OptionButtonCreator>();
}

bool OptionButtonCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::OptionTag::OPTION_CLASS_CREATOR_BUTTON);
    return true;
}

Actor* OptionButtonCreator::createActor(int tag) {
    using data::OptionTag;
    // Each row holds the address of a make function, not a button, so the table itself creates
    // nothing. A new button needs a row here and its tag in OptionScene::createClasses.
    static constexpr MakerRow kTable[] = {
        {OptionTag::OPTION_CLASS_BUTTON_CLOSE, &make<OptionCloseButton>},
        {OptionTag::OPTION_CLASS_BUTTON_NORAPI_AD, &make<OptionNorapiAdButton>},
        {OptionTag::OPTION_CLASS_BUTTON_REVIEW, &make<OptionReviewButton>},
        {OptionTag::OPTION_CLASS_BUTTON_SOUND, &make<OptionSoundButton>},
        {OptionTag::OPTION_CLASS_BUTTON_OBSERVER, &make<OptionObserverButton>},
        {OptionTag::OPTION_CLASS_BUTTON_LANGUAGE, &make<OptionLanguageButton>},
    };
    return createFromTable(tag, kTable);
}

} // namespace option
