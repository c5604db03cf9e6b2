/*
 * Fills one grid cell from the bridge record it is given and opens the view panel when tapped.
 * setInitData decides what the cell is: removed without a food, a question mark when the food is
 * uncaught or has no picture, or else an open board. Only that last path sets open_, which taps
 * depend on.
 */
#include "album/AlbumBoard.h"

#include "album/AlbumBoardBridgeData.h"
#include "album/AlbumFoodPicture.h"
#include "base/ChildByTag.h"
#include "data/AlbumTag.h"
#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "data/State.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"

namespace album {

namespace {

using data::AlbumTag;

} // namespace

AlbumBoard* AlbumBoard::create() {
    return engine::createAutoreleased<AlbumBoard>();
}

bool AlbumBoard::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(AlbumTag::ALBUM_CLASS_BOARD);
    addEnableState(data::State::FLOW_ALBUM_START);
    return true;
}

void AlbumBoard::removeBoard() {
    // removeFromParent may release the last reference, so callers return straight after this
    // without touching the board.
    destory();
    removeFromParent();
}

void AlbumBoard::setInitData(BaseBridgeData* data) {
    // The cast also gives null for a null record, so that case ends in removal too.
    auto* bridge = dynamic_cast<AlbumBoardBridgeData*>(data);
    if (bridge == nullptr || bridge->getHamsterData() == nullptr) {
        removeBoard();
        return;
    }
    addChild(bridge);
    setPosition(bridge->getContentPosition());
    food_ = engine::RefPtr<data::HamsterBridgeData>(bridge->getHamsterData());
    if (!isAppear(food_->getSaveKey())) {
        createContentImage("board_album_question.png");
        return;
    }
    if (!hasFoodPicture(*food_)) {
        // Caught, but its catalogue entry is gone: nothing to draw or open.
        engine::log("図鑑の食べ物に絵がない %s", food_->getSaveKey().c_str());
        createContentImage("board_album_question.png");
        return;
    }
    createContentImage(createBackBoard());
    if (engine::Sprite* picture = createFoodPicture(*food_)) {
        picture->setScale(FOOD_IMAGE_SCALE);
        addChild(picture);
    }
    // Set last, so an open board is sure to have its food.
    open_ = true;
}

std::string AlbumBoard::createBackBoard() const {
    const std::string rarity = food_ ? food_->getRarity() : std::string();
    return "board_album_" + albumRarityWord(rarity) + ".png";
}

bool AlbumBoard::isAppear(const std::string& saveKey) const {
    return getRead()->readBoolData(data::HamsterDataAccessor::changeHamsterDataKey(
        saveKey, data::HamsterDataAccessor::CHANGE_KIND_APPEAR));
}

void AlbumBoard::executeContent(engine::Vec2 p, const std::string& key) {
    // The order matters: open_ is tested before food_ is used, because a board that was never
    // filled has none. The appear flag is read afresh from the save data on each tap.
    if (!isStateRegister() || !open_ || !isAppear(food_->getSaveKey())) {
        return;
    }
    openPanel();
}

void AlbumBoard::openPanel() {
    getState()->changeState(data::State::FLOW_ALBUM_VIEW);
    auto* panel = childByTag<Actor>(getScene(), AlbumTag::ALBUM_CLASS_VIEW_PANEL);
    if (panel == nullptr) {
        return;
    }
    panel->setInitData(food_.get());
    // The name and rarity parts are looked up inside the panel and get the same food, so all three
    // show one record.
    for (int tag : {AlbumTag::ALBUM_CLASS_VIEW_PANEL_NAME, AlbumTag::ALBUM_CLASS_VIEW_RARE}) {
        if (auto* part = childByTag<Actor>(panel, tag)) {
            part->setInitData(food_.get());
        }
    }
}

} // namespace album
