/*
 * Supplies the rarity badge of the view panel by building a file name from the food's rarity and
 * loading that picture.
 */
#include "album/AlbumViewRare.h"

#include "album/AlbumFoodPicture.h"
#include "data/AlbumTag.h"
#include "data/HamsterBridgeData.h"
#include "data/State.h"
#include "engine/Sprite.h"

namespace album {

AlbumViewRare* AlbumViewRare::create() {
    return engine::createAutoreleased<AlbumViewRare>();
}

bool AlbumViewRare::init() {
    if (!AlbumPanelPicture::init()) {
        return false;
    }
    initTag(data::AlbumTag::ALBUM_CLASS_VIEW_RARE);
    addEnableState(data::State::FLOW_ALBUM_VIEW);
    setPosition(-200.0f, 380.0f);
    return true;
}

std::string AlbumViewRare::getImageName(const std::string& rarity) {
    return "label_album_" + albumRarityWord(rarity) + ".png";
}

// Unlike the name picture, the badge is a file of its own, so no sheet has to be loaded into the
// frame cache beforehand.
engine::Sprite* AlbumViewRare::createPicture(const data::HamsterBridgeData& food) {
    return engine::Sprite::create(getImageName(food.getRarity()));
}

} // namespace album
