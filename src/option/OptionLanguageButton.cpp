/*
 * Offers the language a tap would switch to and stores it when tapped. target() works the language
 * out anew on each call, so the button keeps no language of its own, and showName() draws
 * whichever code it is given.
 */
#include "option/OptionLanguageButton.h"

#include "data/GameConstData.h"
#include "data/OptionTag.h"
#include "data/State.h"
#include "engine/LabelTTF.h"
#include "lib/Texts.h"

namespace option {

using lib::Language;

OptionLanguageButton* OptionLanguageButton::create() {
    return engine::createAutoreleased<OptionLanguageButton>();
}

bool OptionLanguageButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::OptionTag::OPTION_CLASS_BUTTON_LANGUAGE);
    addEnableState(data::State::FLOW_OPTION_START);
    createButton("back_starname.png", "back_starname.png", "back_starname.png");
    // The plate has no pressed picture of its own: the same one, darker.
    if (engine::Sprite* pressed = getPressedImage()) {
        pressed->setColor(engine::Color3B{190, 190, 210});
    }
    setButtonScale(1.0f);
    setButtonPosition(engine::Vec2(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f - 290.0f));
    label_ = engine::LabelTTF::create("", data::GameConstData::FONT_POP, FONT_SIZE);
    if (label_ != nullptr) {
        label_->setColor(TEXT_COLOR);
        addChild(label_, data::State::VIEW_MOST_BACK + 3);
    }
    showName(target());
    return true;
}

Language::Code OptionLanguageButton::target() {
    // The stored choice wins over the spoken language: with Ja spoken and nothing stored the
    // target is En, and once En is stored it is Ja.
    const Language::Code now = Language::stored().value_or(Language::current());
    return now == Language::Code::En ? Language::Code::Ja : Language::Code::En;
}

void OptionLanguageButton::showName(Language::Code code) {
    if (label_ == nullptr) {
        return;
    }
    label_->setString(lib::Texts::get("option.language.name", code));
    const float width = label_->getContentSize().width;
    // A name 275 wide gets scale 220 / 275 = 0.8; one that fits resets the scale to 1, undoing an
    // earlier shrink.
    label_->setScale(width > TEXT_FRAME_WIDTH ? TEXT_FRAME_WIDTH / width : 1.0f);
}

void OptionLanguageButton::executeContent() {
    // Store first: the target() call below reads this choice to name the opposite language.
    Language::choose(target());
    showName(target());
}

} // namespace option
