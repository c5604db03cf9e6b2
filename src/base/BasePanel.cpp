/*
 * Shows a hidden picture once its flow state has run for a moment, and turns a touch ended on it
 * into one action. That touch also hides the panel and restarts its timer, so the same object can
 * appear again later.
 */
#include "base/BasePanel.h"

#include "data/CommonAttribute.h"
#include "engine/Sprite.h"

bool BasePanel::init() {
    if (!TouchArea::init()) {
        return false;
    }
    initContent();
    schedule(&BasePanel::updatePanel);
    setVisible(false);
    initAttribute(data::CommonAttribute::ATTR_ACTOR_CONTENT);
    setTouchPos(engine::Vec2(getDisplayWidth() / 2, getDisplayHeight() / 2));
    return true;
}

void BasePanel::updatePanel(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    elapsed_ += seconds;
    // The ready_ check makes this run once per showing, not in each later frame.
    if (elapsed_ >= PANEL_TOUCH_ENABLE_TIME && !ready_) {
        ready_ = true;
        setVisible(true);
    }
}

void BasePanel::touchEndInfo(engine::Vec2 p, int touchId) {
    if (!isTouchArea(p) || !isStateRegister() || !ready_) {
        return;
    }
    setVisible(false);
    executeContent(p, "End");
    ready_ = false;
    elapsed_ = 0;
}

void BasePanel::createContentImage(const std::string& fileName) {
    engine::Sprite* sprite = engine::Sprite::create(fileName);
    if (sprite == nullptr) {
        return;
    }
    addChild(sprite);
    setContentImage(sprite);
    setTouchSize(sprite->getContentSize());
}
