/*
 * Lets a finger drag a thumb along a vertical track and passes each step to the linked list. The
 * first update creates the link, adds it to the scene and registers this bar with it before
 * reporting the load done. A drag calls both sendMoveInfo and move, while move alone shifts the
 * thumb without telling the list.
 */
#include "base/BaseScrollBar.h"

#include "base/ScrollWorkingBarAndManager.h"
#include "data/CommonAttribute.h"
#include "data/CommonConstData.h"
#include "data/State.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace {

constexpr engine::Vec2 kUnset{data::CommonConstData::INIT_VALUE, data::CommonConstData::INIT_VALUE};

} // namespace

bool BaseScrollBar::init() {
    if (!TouchArea::init()) {
        return false;
    }
    initContent();
    lastPoint_ = kUnset;
    addConfirm(data::CommonConstData::CONFIRM_LOAD);
    schedule(&BaseScrollBar::updateGame);
    initAttribute(data::CommonAttribute::ATTR_ACTOR_CONTENT |
                  data::CommonAttribute::ATTR_ACTOR_LOAD);
    return true;
}

void BaseScrollBar::createContentImage(const std::string& fileName) {
    engine::Sprite* sprite = engine::Sprite::create(fileName);
    if (sprite == nullptr) {
        return;
    }
    // Reached only when the new picture exists, so a file that fails to load leaves the old thumb
    // and touch size in place.
    if (engine::Node* old = getContentImage()) {
        removeChild(old, true);
    }
    addChild(sprite);
    setContentImage(sprite);
    setTouchSize(sprite->getContentSize());
}

void BaseScrollBar::setScrollBarData(float trackLength, engine::Vec2 top) {
    trackLength_ = trackLength;
    topPosition_ = top;
    setTouchPos(top);
}

void BaseScrollBar::updateGame(float seconds) {
    if (!isConfirmEnd(data::CommonConstData::CONFIRM_LOAD)) {
        loadEnd_ = true;
        engine::Node* scene = getScene();
        ScrollWorkingBarAndManager* working = ScrollWorkingBarAndManager::create();
        if (scene != nullptr && working != nullptr) {
            scene->addChild(working, data::State::VIEW_MOST_BACK, working->getTag());
            working->addBar(this);
        }
        // Finished even if no link could be made, so that the bar does not hold up the scene's
        // load.
        finishConfirm(data::CommonConstData::CONFIRM_LOAD);
    }
    calcInitLimitMove();
}

void BaseScrollBar::calcInitLimitMove() {
    if (getContentImage() != nullptr) {
        // A track of 400 with a thumb of 100 leaves a travel of 300. The floor of 0 also keeps the
        // bounds of the clamp in move in order.
        travel_ = std::max(trackLength_ - getContentImageSize().height, 0.0f);
    }
}

void BaseScrollBar::move(float dy) {
    // With the top at 500 and a travel of 300 the thumb stays within 200..500, so 220 moved by -50
    // stops at 200.
    float y = std::clamp(getPositionY() + dy, topPosition_.y - travel_, topPosition_.y);
    setTouchPos(engine::Vec2(getPositionX(), y));
}

void BaseScrollBar::sendMoveInfo(float dy) {
    if (ScrollWorkingBarAndManager* working =
            ScrollWorkingBarAndManager::searchFromScene(getScene())) {
        working->moveManager(dy);
    }
}

void BaseScrollBar::touchBeginInfo(engine::Vec2 p, int touchId) {
    if (touching_) {
        return;
    }
    if (isTouchArea(p) && isStateRegister()) {
        touching_ = true;
        touchId_ = touchId;
        lastPoint_ = p;
    }
}

void BaseScrollBar::touchMoveInfo(engine::Vec2 p, int touchId) {
    if (!touching_ || touchId != touchId_ || !isStateRegister()) {
        return;
    }
    float dy = p.y - lastPoint_.y;
    sendMoveInfo(dy);
    move(dy);
    // Follows the finger even when the thumb is held at an end, so turning back moves the thumb at
    // once.
    lastPoint_ = p;
}

void BaseScrollBar::touchEndInfo(engine::Vec2 p, int touchId) {
    // Another finger lifting must not end the drag of the one that holds the thumb.
    if (touching_ && touchId != touchId_) {
        return;
    }
    touching_ = false;
    lastPoint_ = kUnset;
}
