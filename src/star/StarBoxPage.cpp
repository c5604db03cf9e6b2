/*
 * Keeps a row of page dots and moves one lit marker onto the dot of the stored page. The static
 * functions hold the page arithmetic and need no node, so other classes can use them too. The node
 * itself polls the save data in updateGame and is not told about a page turn; it moves the marker
 * when the value read differs from marked_.
 */
#include "star/StarBoxPage.h"

#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "lib/SingletonReadSaveData.h"

#include <algorithm>

namespace star {

using data::GameConstData;

namespace {

// Dot i sits at (i - MIDDLE) * DOT_SPACE, so the six are centred on the node.
constexpr float kMiddle = 2.5f;

} // namespace

StarBoxPage* StarBoxPage::create() {
    return engine::createAutoreleased<StarBoxPage>();
}

bool StarBoxPage::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_BOX_PAGE);
    addEnableState(data::State::FLOW_STAR_START);
    // The class gives marked_ no initial value, so it must be set here before updateGame compares
    // it.
    marked_ = data::CommonConstData::INIT_VALUE_INT;
    setPosition(getDisplayWidth() * 0.5f, getDisplayEndHeight() - BELOW_TOP);
    schedule(&StarBoxPage::updateGame);
    return true;
}

int StarBoxPage::calcPageNum() {
    // Rounds up, so a last page that is only partly filled still counts: (30 + 5 - 1) / 5 = 6.
    return (GameConstData::MAX_STAR_NUM + GameConstData::STAR_BOX_INTO_NUM - 1) /
           GameConstData::STAR_BOX_INTO_NUM;
}

int StarBoxPage::turnPage(int page, int step) {
    const int pages = calcPageNum();
    const int from = std::clamp(page, 0, pages - 1);
    // The remainder of a negative number is negative in C++, hence the second + pages. From page 0
    // with step -1: -1 % 6 = -1, then (-1 + 6) % 6 = 5.
    return ((from + step % pages) % pages + pages) % pages;
}

int StarBoxPage::readPage() {
    return std::clamp(lib::SingletonReadSaveData::getInstance()->readIntegerData(
                          data::DataKey::DATAKEY_INT_BOX_STAR),
                      0, calcPageNum() - 1);
}

void StarBoxPage::createDots() {
    for (int i = 0; i < calcPageNum(); ++i) {
        if (engine::Sprite* dot = engine::Sprite::create("page_star_off.png")) {
            // Dot 0 stands at -2.5 * 25 = -62.5 and dot 5 at 62.5.
            dot->setPosition((static_cast<float>(i) - kMiddle) * DOT_SPACE, 0);
            addChild(dot, data::State::VIEW_MOST_BACK, PAGE_TAG + i);
        }
    }
    marker_ = engine::Sprite::create("page_star_on.png");
    if (marker_ != nullptr) {
        addChild(marker_, data::State::VIEW_FRONT);
    }
}

void StarBoxPage::markPage(int page) {
    // Recorded even when the dot or the marker is missing, so the search is not repeated each
    // frame.
    marked_ = page;
    engine::Node* dot = getChildByTag(PAGE_TAG + page);
    if (marker_ != nullptr && dot != nullptr) {
        // Dots and marker share this node as parent, so the position can be copied unchanged.
        marker_->setPosition(dot->getPosition());
    }
}

void StarBoxPage::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    if (!dotsMade_) {
        // Set before the attempt, so that a picture that fails to load is not tried again every
        // frame.
        dotsMade_ = true;
        createDots();
    }
    const int page = readPage();
    if (page != marked_) {
        markPage(page);
    }
}

} // namespace star
