/*
 * Builds a button from up to three stacked pictures and keeps its touch size in step with the
 * normal one. Pressed and disabled looks are laid over the normal picture and only shown or
 * hidden. Separately, a scheduled update follows the flow state and keeps the inactive mark, which
 * isInactive reports and the pictures do not reflect.
 */
#include "base/BaseButton.h"

#include "data/CommonAttribute.h"
#include "data/CommonConstData.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "lib/SingletonGameState.h"

bool BaseButton::init() {
    if (!TouchArea::init()) {
        return false;
    }
    initContent();
    initAttribute(data::CommonAttribute::ATTR_ACTOR_CONTENT);
    schedule(&BaseButton::updateButton);
    return true;
}

void BaseButton::createContentImage(const std::string& fileName) {
    engine::Sprite* sprite = engine::Sprite::create(fileName);
    if (sprite == nullptr) {
        return;
    }
    addChild(sprite, data::State::VIEW_MOST_BACK);
    // Only normal_ is set here. The pressed and disabled pictures may stay null for such a button,
    // which is why the methods that show or hide them test for null.
    normal_ = sprite;
    setContentImage(sprite);
}

void BaseButton::changeButtonImage(bool pressed) {
    // A disabled button ignores both showing and hiding, so its pressed picture stays as it was.
    // selectButton and unSelectButton do not make this check.
    if (isDisableButton() || pressed_ == nullptr) {
        return;
    }
    pressed_->setVisible(pressed);
}

void BaseButton::createButton(const std::string& normal, const std::string& pressed,
                              const std::string& disabled) {
    createButton(normal, pressed, disabled, data::State::VIEW_MOST_BACK);
}

void BaseButton::createButton(const std::string& normal, const std::string& pressed,
                              const std::string& disabled, int depth) {
    createButton(engine::Sprite::create(normal), engine::Sprite::create(pressed),
                 engine::Sprite::create(disabled), depth);
}

void BaseButton::createButton(engine::Sprite* normal, engine::Sprite* pressed,
                              engine::Sprite* disabled) {
    createButton(normal, pressed, disabled, data::State::VIEW_MOST_BACK);
}

void BaseButton::createButton(engine::Sprite* normal, engine::Sprite* pressed,
                              engine::Sprite* disabled, int depth) {
    // All three pictures or none: if one is missing, a fresh button keeps a null normal_ and
    // isTouchButton stays false.
    if (normal == nullptr || pressed == nullptr || disabled == nullptr) {
        return;
    }
    // The rising depths let the disabled picture cover the pressed one, and that the normal one.
    // All three share one tag, so a lookup by tag cannot tell them apart; use the member pointers.
    addChild(normal, depth, BUTTON_IMAGE_TAG);
    addChild(pressed, depth + 1, BUTTON_IMAGE_TAG);
    addChild(disabled, depth + 2, BUTTON_IMAGE_TAG);
    pressed->setVisible(false);
    disabled->setVisible(false);
    normal_ = normal;
    pressed_ = pressed;
    disabledImage_ = disabled;
    setTouchSize(normal->getContentSize());
    setContentImage(normal);
}

void BaseButton::setButtonPosition(engine::Vec2 p) {
    setTouchPos(p, true);
}

void BaseButton::setButtonScale(engine::Vec2 scale) {
    if (normal_ == nullptr) {
        return;
    }
    // A button made by createContentImage has its normal picture only.
    for (engine::Sprite* image : {normal_, pressed_, disabledImage_}) {
        if (image != nullptr) {
            image->setScaleX(scale.x);
            image->setScaleY(scale.y);
        }
    }
    // The scale is absolute, not cumulative: the touch size is worked out from the content size
    // each time. A 200 x 80 picture at 0.5 gets a 100 x 40 touch size, also when the same scale is
    // set twice.
    engine::Size size = normal_->getContentSize();
    setTouchSize(engine::Size(size.width * scale.x, size.height * scale.y));
}

void BaseButton::selectButton() {
    if (pressed_ != nullptr) {
        pressed_->setVisible(true);
    }
}

void BaseButton::unSelectButton() {
    if (pressed_ != nullptr) {
        pressed_->setVisible(false);
    }
}

void BaseButton::disableButton() {
    if (disabledImage_ != nullptr) {
        disabledImage_->setVisible(true);
    }
    // Set even without a disabled picture, so such a button is disabled with no change in its
    // look.
    disabled_ = true;
}

void BaseButton::enableButton() {
    if (disabledImage_ != nullptr) {
        disabledImage_->setVisible(false);
    }
    disabled_ = false;
}

bool BaseButton::isInactive() const {
    // Until the first updateButton, seenState_ still holds its initial value and the button counts
    // as inactive.
    return inactive_ || seenState_ == data::CommonConstData::INIT_VALUE_INT;
}

bool BaseButton::isTouchButton(engine::Vec2 p) {
    // The inactive mark is not consulted here; a caller that cares about it has to ask isInactive
    // as well.
    return normal_ != nullptr && !isDisableButton() && isTouchArea(p);
}

void BaseButton::updateButton(float seconds) {
    int state = getState()->state();
    if (state != seenState_) {
        // The first state ever seen does not clear the mark; only a later change does. A button
        // marked in a state it is not enabled for is thus released in the update that sees the
        // change to an enabled one.
        if (seenState_ != data::CommonConstData::INIT_VALUE_INT) {
            inactive_ = false;
        }
        seenState_ = state;
    }
    // Must follow the reset above: on a change into a state that is not enabled the mark is
    // cleared and set again within the same update, so it ends up set.
    if (!isStateRegister()) {
        inactive_ = true;
    }
}
