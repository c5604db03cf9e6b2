/*
 * Opens the album from the grow screen with a timed scene change. The button is built enabled, and
 * its first update disables it if the current page is not open.
 */
#include "grow/AlbumButton.h"

#include "data/ChangeSceneData.h"
#include "data/DataKey.h"
#include "data/GrowTag.h"
#include "data/State.h"
#include "grow/GrowPage.h"
#include "lib/SingletonChangeScene.h"

namespace grow {

AlbumButton* AlbumButton::create() {
    return engine::createAutoreleased<AlbumButton>();
}

bool AlbumButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_BUTTON_ALBUM);
    addEnableState(data::State::FLOW_GROW_START);
    createButton("button_album_off.png", "button_album_on.png", "button_album_on.png");
    setButtonScale(BUTTON_SCALE);
    setButtonPosition(engine::Vec2(getDisplayEndWidth() - 80, getDisplayEndHeight() - 138));
    schedule(&AlbumButton::updateGame);
    return true;
}

void AlbumButton::executeContent() {
    // Stored before the scene change so that the album starts from page 1, not from a page left by
    // an earlier visit.
    writeIntegerData(data::DataKey::DATAKEY_INT_ALBUM_PAGE, 1);
    getChangeScene()->changeScene(data::ChangeSceneData::SCENE_ALBUM, CHANGE_SECONDS);
}

void AlbumButton::updateGame(float seconds) {
    if (!GrowPage::isOpen(GrowPage::current())) {
        disableButton();
    }
    // The check runs once; a page opened later does not change this button.
    unschedule(&AlbumButton::updateGame);
}

} // namespace grow
