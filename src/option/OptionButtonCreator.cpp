#include "option/OptionButtonCreator.h"

#include "data/OptionTag.h"
#include "option/OptionCloseButton.h"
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
    Actor* actor = nullptr;
    if (tag == data::OptionTag::OPTION_CLASS_BUTTON_CLOSE) {
        actor = OptionCloseButton::create();
    } else if (tag == data::OptionTag::OPTION_CLASS_BUTTON_NORAPI_AD) {
        actor = OptionNorapiAdButton::create();
    } else if (tag == data::OptionTag::OPTION_CLASS_BUTTON_REVIEW) {
        actor = OptionReviewButton::create();
    } else if (tag == data::OptionTag::OPTION_CLASS_BUTTON_SOUND) {
        actor = OptionSoundButton::create();
    } else if (tag == data::OptionTag::OPTION_CLASS_BUTTON_OBSERVER) {
        actor = OptionObserverButton::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace option
