/*
 * Supplies the food-name picture of the view panel: init fixes its tag, flow state and place, and
 * createPicture turns the food's image name into a scaled sprite.
 */
#include "album/AlbumViewPanelName.h"

#include "data/AlbumTag.h"
#include "data/HamsterBridgeData.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace album {

AlbumViewPanelName* AlbumViewPanelName::create() {
    return engine::createAutoreleased<AlbumViewPanelName>();
}

bool AlbumViewPanelName::init() {
    if (!AlbumPanelPicture::init()) {
        return false;
    }
    initTag(data::AlbumTag::ALBUM_CLASS_VIEW_PANEL_NAME);
    addEnableState(data::State::FLOW_ALBUM_VIEW);
    setPosition(0.0f, 325.0f);
    return true;
}

engine::Sprite* AlbumViewPanelName::createPicture(const data::HamsterBridgeData& food) {
    // Without an image name the frame name would be a bare "name_", so no sprite is attempted.
    if (food.getImageName().empty()) {
        return nullptr;
    }
    // The sprite is created by frame name, so the sheet must be in the frame cache first.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("name_hamster_food.plist",
                                                                 "name_hamster_food.png");
    engine::Sprite* name = engine::Sprite::createWithSpriteFrameName("name_" + food.getImageName());
    if (name != nullptr) {
        name->setScale(NAME_SCALE);
    }
    return name;
}

} // namespace album
