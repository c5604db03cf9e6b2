/*
 * Keeps the opened food's name and save key and builds the tweet text from them when the picture
 * is shared. setInitData has to come first, as both strings start empty.
 */
#include "album/AlbumPanelTweetButton.h"

#include "bridge/NativeCodeLauncher.h"
#include "data/AlbumTag.h"
#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Texts.h"

namespace album {

AlbumPanelTweetButton* AlbumPanelTweetButton::create() {
    return engine::createAutoreleased<AlbumPanelTweetButton>();
}

bool AlbumPanelTweetButton::init() {
    if (!AlbumPanelShareButton::init()) {
        return false;
    }
    initShareButton(data::AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET,
                    data::AlbumTag::ALBUM_CLASS_BUTTON_PANEL_LINE, "tweet",
                    engine::Vec2(-70.0f, -270.0f));
    return true;
}

void AlbumPanelTweetButton::setInitData(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    // Null or another record type leaves the previous food in place.
    if (food == nullptr) {
        return;
    }
    food_ = food->getFood();
    saveKey_ = food->getSaveKey();
}

std::string AlbumPanelTweetButton::getTweetString() const {
    // Read at each call, so the text carries the count stored at that moment.
    const int count = data::HamsterDataAccessor::readFoodCount(saveKey_);
    return lib::Texts::shareText(food_, saveKey_, count, HAMCAM_DOWNLOAD_LINK);
}

void AlbumPanelTweetButton::share(const std::string& imagePath) {
    // The temporary text lives until this call returns, and its pointer is valid only that long.
    NativeCodeLauncher::openTweetDialog(getTweetString().c_str(), imagePath.c_str());
}

} // namespace album
