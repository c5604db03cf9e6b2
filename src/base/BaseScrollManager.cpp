/*
 * Scrolls rows of contents through a fixed window, by drag and by a glide after the release, and
 * turns a short touch into a tap on the content under it. The touch handlers move the list and
 * leave a velocity behind; updateGame completes the load, keeps the scroll range current and runs
 * the glide in the listed states. Steps that start here go to the bar through sendMoveInfo and to
 * the list through move, while move alone sends nothing back.
 */
#include "base/BaseScrollManager.h"

#include "base/ContentFunction.h"
#include "base/ScrollWorkingBarAndManager.h"
#include "data/CommonAttribute.h"
#include "data/CommonConstData.h"
#include "engine/Log.h"
#include "lib/SingletonGameState.h"

#include <algorithm>

namespace {

constexpr engine::Vec2 kUnset{data::CommonConstData::INIT_VALUE, data::CommonConstData::INIT_VALUE};

} // namespace

bool BaseScrollManager::init() {
    if (!BaseManager::init()) {
        return false;
    }
    lastPoint_ = kUnset;
    latestMovePoint_ = kUnset;
    previousMovePoint_ = kUnset;
    initAttribute(data::CommonAttribute::ATTR_ACTOR_LOAD);
    addConfirm(data::CommonConstData::CONFIRM_LOAD);
    schedule(&BaseScrollManager::updateGame);
    return true;
}

bool BaseScrollManager::isLoadEnd() {
    return isConfirmEnd(data::CommonConstData::CONFIRM_LOAD);
}

bool BaseScrollManager::isSet(engine::Vec2 p) {
    // One differing coordinate is enough: a point counts as unset only when both equal INIT_VALUE.
    return p.x != data::CommonConstData::INIT_VALUE || p.y != data::CommonConstData::INIT_VALUE;
}

void BaseScrollManager::setContentBetweenSpace(float space) {
    rowSpace_ = space;
    // calcInitLimitMove skips its work while the row count stays the same, so a new spacing is
    // measured only after this reset.
    rowsComputed_ = false;
    calcInitLimitMove();
}

void BaseScrollManager::setScrollStartPosition(engine::Vec2 p) {
    startPosition_ = p;
    setPosition(p);
}

bool BaseScrollManager::addWorkingToManager() {
    ScrollWorkingBarAndManager* working = ScrollWorkingBarAndManager::searchFromScene(getScene());
    if (working == nullptr) {
        return false;
    }
    working->addManager(this);
    return true;
}

void BaseScrollManager::updateGame(float seconds) {
    if (!isConfirmEnd(data::CommonConstData::CONFIRM_LOAD)) {
        // The bar makes the link in its first frame; wait for it.
        if (useBar_ && !addWorkingToManager()) {
            // Until the link exists the load confirm stays open, and neither the range nor the
            // glide is updated.
            return;
        }
        finishConfirm(data::CommonConstData::CONFIRM_LOAD);
    }
    calcInitLimitMove();
    if (isAccelerationState()) {
        addAcceleration();
    }
    // Counts from the first move of a touch, so time spent holding still before it is left out.
    movingSeconds_ = moving_ ? movingSeconds_ + seconds : 0;
}

bool BaseScrollManager::isAccelerationState() const {
    int state = getState()->state();
    return std::find(glideStates_.begin(), glideStates_.end(), state) != glideStates_.end();
}

void BaseScrollManager::calcInitLimitMove() {
    // The count is divided by this below, so 0 must not get through.
    columns_ = std::max(columns_, 1);
    std::vector<Actor*> contents = getContentChildren();
    const int count = static_cast<int>(contents.size());
    // Rounds up: 7 contents in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns_ - 1) / columns_;
    // Makes the call cheap enough for each frame. Heights are read again only when the row count
    // changes or rowsComputed_ is cleared.
    if (rowsComputed_ && rows == rowCount_) {
        return;
    }
    rowsComputed_ = true;
    rowCount_ = rows;
    if (contents.empty()) {
        engine::log("配列がない");
        scrollRange_ = 0;
        return;
    }
    engine::log("配列数 %d 横の数 %d", count, columns_);
    float total = 0;
    for (int first = 0; first < count; first += columns_) {
        float rowHeight = 0;
        for (int i = first; i < std::min(first + columns_, count); ++i) {
            auto* content = dynamic_cast<ContentFunction*>(contents[static_cast<std::size_t>(i)]);
            float height = content != nullptr ? content->getContentImageSize().height *
                                                    content->getContentImageScale()
                                              : 0;
            // The tallest content sets the row: heights of 80, 100 and 90 with a spacing of 10
            // give 110. The last row carries its spacing too.
            rowHeight = std::max(rowHeight, height + rowSpace_);
        }
        total += rowHeight;
        engine::log("全体の高さ %f 一つのサイズ %f", total, rowHeight);
    }
    // Only what does not fit can scroll: three rows of 110 in a window of 200 leave 130, and a
    // list that fits leaves 0.
    scrollRange_ = std::max(total - getTouchSize().height, 0.0f);
}

void BaseScrollManager::move(float dy) {
    float y = getPositionY() + dy;
    // The list rises to show its lower rows, so the start is the lowest position. With a start of
    // 300 and a range of 130, y stays within 300..430. Reaching either end also stops the glide.
    if (y < startPosition_.y) {
        y = startPosition_.y;
        velocity_ = 0;
        engine::log("上 %f", startPosition_.y);
    }
    float limit = startPosition_.y + scrollRange_;
    if (y > limit) {
        y = limit;
        velocity_ = 0;
        engine::log("下 %f", limit);
    }
    setPosition(getPositionX(), y);
}

void BaseScrollManager::calcTouchAcceleration(engine::Vec2 p) {
    // Needs two moves in the touch; with fewer, velocity_ stays at the 0 set when the touch began.
    // Moves at y 100 and 112 and a lift at 115 give 115 - 100 = 15.
    if (isSet(latestMovePoint_) && isSet(previousMovePoint_)) {
        velocity_ = p.y - previousMovePoint_.y;
    }
}

void BaseScrollManager::addAcceleration() {
    if (velocity_ > 0) {
        // The slowdown is a fixed amount per frame, not per second. Crossing zero ends the glide
        // instead of turning it round.
        velocity_ -= GLIDE_DECELERATION;
        if (velocity_ <= 0) {
            velocity_ = 0;
        }
    } else if (velocity_ < 0) {
        velocity_ += GLIDE_DECELERATION;
        if (velocity_ >= 0) {
            velocity_ = 0;
        }
    }
    if (velocity_ != 0) {
        // Sent before move, which may set velocity_ to 0 at an end; the bar would then be told 0
        // instead of this step.
        sendMoveInfo(velocity_);
        move(velocity_);
    }
}

void BaseScrollManager::sendMoveInfo(float dy) {
    if (!useBar_) {
        return;
    }
    if (ScrollWorkingBarAndManager* working =
            ScrollWorkingBarAndManager::searchFromScene(getScene())) {
        working->moveBar(dy);
    }
}

void BaseScrollManager::touchBeginInfo(engine::Vec2 p, int touchId) {
    if (touching_) {
        return; // a second finger does not take the list over
    }
    if (isTouchArea(p) && isStateRegister()) {
        lastPoint_ = p;
        // Touching a gliding list stops it.
        velocity_ = 0;
        touching_ = true;
        touchId_ = touchId;
    }
}

void BaseScrollManager::touchMoveInfo(engine::Vec2 p, int touchId) {
    if (touching_ && touchId != touchId_) {
        return;
    }
    moving_ = true;
    if (isStateRegister() && touching_) {
        float dy = p.y - lastPoint_.y;
        sendMoveInfo(dy);
        move(dy);
        lastPoint_ = p;
        // The old latest point has to be passed on before it is replaced, so that the pair holds
        // the last two moves.
        previousMovePoint_ = latestMovePoint_;
        latestMovePoint_ = p;
    }
    // From here on the touch counts as a drag and its end taps nothing; a shorter slip still taps.
    if (movingSeconds_ >= moveTime_) {
        longMove_ = true;
    }
}

void BaseScrollManager::touchEndInfo(engine::Vec2 p, int touchId) {
    if (touching_ && touchId != touchId_) {
        return;
    }
    // Only a touch that began in the window can tap a content of it.
    if (touching_ && !longMove_ && isViewTouch(p)) {
        searchTouchContent(p, "End");
    }
    // Has to run before the two points are cleared, or no release would start a glide.
    calcTouchAcceleration(p);
    latestMovePoint_ = kUnset;
    previousMovePoint_ = kUnset;
    touching_ = false;
    longMove_ = false;
    moving_ = false;
}
