/*
 * Sets up a button with its tag, enabling state, pictures and place, and requests the change to
 * the grow scene when it is executed.
 */
#include "album/AlbumBackButton.h"

#include "data/AlbumTag.h"
#include "data/ChangeSceneData.h"
#include "data/State.h"
#include "lib/SingletonChangeScene.h"

namespace album {

AlbumBackButton* AlbumBackButton::create() {
    return engine::createAutoreleased<AlbumBackButton>();
}

bool AlbumBackButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::AlbumTag::ALBUM_CLASS_BUTTON_BACK);
    addEnableState(data::State::FLOW_ALBUM_START);
    createButton("button_album_close_off.png", "button_album_close_on.png",
                 "button_album_close_off.png");
    setButtonScale(BUTTON_SCALE);
    // Centred across the display and 120 above its start height: a width of 640 would give x =
    // 320.
    setButtonPosition(engine::Vec2(getDisplayWidth() * 0.5f, getDisplayStartHeight() + 120.0f));
    return true;
}

void AlbumBackButton::executeContent() {
    getChangeScene()->changeScene(data::ChangeSceneData::SCENE_GROW, CHANGE_SECONDS);
}

} // namespace album
