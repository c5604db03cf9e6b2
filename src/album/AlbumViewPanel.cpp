/*
 * Fills the view panel from one food record and ties its visibility to the panel's state.
 * setInitData is the way in: it swaps the picture, updates the two number labels, passes the food
 * to the two share buttons and last to the effect dispatcher of the food's kind. Labels and
 * buttons are looked up among the panel's children, dispatchers in the scene; a part that is not
 * found is skipped.
 */
#include "album/AlbumViewPanel.h"

#include "album/AlbumFoodPicture.h"
#include "base/BaseTextInfo.h"
#include "base/ChildByTag.h"
#include "data/AlbumTag.h"
#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "data/HarvestTag.h"
#include "data/State.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "harvest/effects/BaseHamsterEffect.h"
#include "lib/SingletonReadSaveData.h"

#include <array>

namespace album {

namespace {

using data::AlbumTag;
using data::HarvestTag;

// The effect dispatchers in kind order (golden, djunga, roboro, canbel, black).
constexpr std::array<int, 5> kEffectDispatchers{HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_GOLDEN,
                                                HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_DJUNGA,
                                                HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_ROBORO,
                                                HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_CANBEL,
                                                HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_BLACK};

} // namespace

AlbumViewPanel* AlbumViewPanel::create() {
    return engine::createAutoreleased<AlbumViewPanel>();
}

bool AlbumViewPanel::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(AlbumTag::ALBUM_CLASS_VIEW_PANEL);
    addEnableState(data::State::FLOW_ALBUM_VIEW);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    createContentImage("back_album_panel.png");
    // Hidden from the start, so the grid's first frame does not flash it.
    setVisible(false);
    schedule(&AlbumViewPanel::updateVisible);
    return true;
}

void AlbumViewPanel::updateVisible(float seconds) {
    // Visibility follows the state alone: setInitData fills the panel but does not show it.
    setVisible(isStateRegister());
}

void AlbumViewPanel::setInitData(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    // Null or another record type leaves the panel's present contents untouched.
    if (food == nullptr) {
        return;
    }
    createFoodImage(*food);
    updateLabel(AlbumTag::ALBUM_CLASS_LABEL_POINT, food->getPoint());
    // The count is read once per call, so a later change in the store reaches the label only with
    // the next setInitData.
    updateLabel(AlbumTag::ALBUM_CLASS_LABEL_ALL_NUM, getHamsterCount(food->getSaveKey()));
    for (int tag :
         {AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET, AlbumTag::ALBUM_CLASS_BUTTON_PANEL_LINE}) {
        if (auto* button = childByTag<Actor>(this, tag)) {
            button->setInitData(food);
        }
    }
    createSoundEffect(food);
}

void AlbumViewPanel::createFoodImage(const data::HamsterBridgeData& food) {
    // The old picture goes first, so repeated openings do not stack sprites. For a food without a
    // picture foodImage_ ends up null and the panel shows none.
    if (foodImage_ != nullptr) {
        removeChild(foodImage_, true);
        foodImage_ = nullptr;
    }
    foodImage_ = createFoodPicture(food);
    if (foodImage_ != nullptr) {
        foodImage_->setScale(FOOD_IMAGE_SCALE);
        addChild(foodImage_, data::State::VIEW_BACK);
    }
}

void AlbumViewPanel::updateLabel(int tag, int value) {
    if (auto* label = childByTag<BaseTextInfo>(this, tag)) {
        label->updateInfo(value);
    }
}

int AlbumViewPanel::getHamsterCount(const std::string& saveKey) const {
    return data::HamsterDataAccessor::readFoodCount(saveKey);
}

void AlbumViewPanel::createSoundEffect(data::HamsterBridgeData* food) {
    // The kind comes from the save key: it is always one of the five, unlike the image name.
    const int kind = albumFoodKind(*food);
    // Kinds 0 to 4 pass. The -1 of an unknown key must stop here, since the cast to size_t below
    // would turn it into a huge index.
    if (kind < 0 || kind >= static_cast<int>(kEffectDispatchers.size())) {
        engine::log("図鑑の食べ物の種類がない %s", food->getSaveKey().c_str());
        // No dispatcher will replace the previous food's sound picture: take it off here.
        if (getChildByTag(harvest::BaseHamsterEffect::ALBUM_EFFECT_TAG) != nullptr) {
            removeChildByTag(harvest::BaseHamsterEffect::ALBUM_EFFECT_TAG);
        }
        return;
    }
    // The kind is the index into the table: kind 2 picks the roboro dispatcher.
    if (auto* dispatcher =
            childByTag<Actor>(getScene(), kEffectDispatchers[static_cast<std::size_t>(kind)])) {
        dispatcher->setInitData(food);
    }
}

} // namespace album
