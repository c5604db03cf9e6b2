/*
 * Steps the star box backward: a press reads the current page, stores the one before it and moves
 * the flow from the start state to the page change.
 */
#include "star/StarPrevBoxButton.h"

#include "data/DataKey.h"
#include "data/StarTag.h"
#include "data/State.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "star/StarBoxPage.h"

namespace star {

namespace {

constexpr float kSideInset = 40.0f;
constexpr float kBelowTop = 60.0f;

} // namespace

StarPrevBoxButton* StarPrevBoxButton::create() {
    return engine::createAutoreleased<StarPrevBoxButton>();
}

bool StarPrevBoxButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_BUTTON_PREV);
    addEnableState(data::State::FLOW_STAR_START);
    createButton("button_star_prev_off.png", "button_star_prev_on.png", "button_star_prev_off.png");
    setButtonScale(BUTTON_SCALE);
    // Only the height is measured back from the display's end; the inset itself serves as x,
    // counted from the left.
    setButtonPosition(engine::Vec2(kSideInset, getDisplayEndHeight() - kBelowTop));
    return true;
}

void StarPrevBoxButton::executeContent() {
    const int page = StarBoxPage::readPage();
    // No range check here: turnPage takes care of stepping back from the first page.
    writeIntegerData(data::DataKey::DATAKEY_INT_BOX_STAR, StarBoxPage::turnPage(page, -1));
    getState()->changeState(data::State::FLOW_STAR_CHANGEBOX);
}

} // namespace star
