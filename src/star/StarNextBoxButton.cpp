/*
 * Steps the star box forward: a press stores the following page number and hands over to the
 * page-change state, which is not the state the button is enabled for in init.
 */
#include "star/StarNextBoxButton.h"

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

StarNextBoxButton* StarNextBoxButton::create() {
    return engine::createAutoreleased<StarNextBoxButton>();
}

bool StarNextBoxButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_BUTTON_NEXT);
    addEnableState(data::State::FLOW_STAR_START);
    createButton("button_star_next_off.png", "button_star_next_on.png", "button_star_next_off.png");
    setButtonScale(BUTTON_SCALE);
    setButtonPosition(
        engine::Vec2(getDisplayEndWidth() - kSideInset, getDisplayEndHeight() - kBelowTop));
    return true;
}

void StarNextBoxButton::executeContent() {
    const int page = StarBoxPage::readPage();
    // Stored before the state changes, so code that reacts to FLOW_STAR_CHANGEBOX can already read
    // the new page from the store.
    writeIntegerData(data::DataKey::DATAKEY_INT_BOX_STAR, StarBoxPage::turnPage(page, 1));
    getState()->changeState(data::State::FLOW_STAR_CHANGEBOX);
}

} // namespace star
