/*
 * Polls the flow state in updateGame and refreshes the badge once per stay in the states
 * registered in init. The refresh places the badge by the home button, adds up the stored counts,
 * then sets visibility and text. shown_ blocks further work until a frame outside those states
 * clears it, so counts that change during a stay do not appear until the next one.
 */
#include "common/GameNeglectLabel.h"

#include "data/CommonGameTag.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/State.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "lib/SingletonReadSaveData.h"

#include <algorithm>

namespace common {

using data::GameConstData;
using data::State;

GameNeglectLabel* GameNeglectLabel::create() {
    return engine::createAutoreleased<GameNeglectLabel>();
}

bool GameNeglectLabel::init() {
    if (!BaseLabelInfo::init()) {
        return false;
    }
    initTag(data::CommonGameTag::COMMON_CLASS_LABEL_NEGLECT);
    addEnableState(State::FLOW_GAME_START);
    addEnableState(State::FLOW_GROW_START);
    addEnableState(State::FLOW_STAR_START);
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("button_common.plist");
    back_ = engine::Sprite::createWithSpriteFrameName("back_common_game_neglect.png");
    if (back_ != nullptr) {
        addChild(back_, State::VIEW_MOST_BACK);
    }
    createLabelInfo("", GameConstData::FONT_DEFAULT, FONT_SIZE, State::VIEW_BACK);
    if (getLabel() != nullptr) {
        getLabel()->setColor(engine::Color3B{255, 0, 0});
    }
    // Hidden until the first count, so the empty label does not show on its background.
    setVisible(false);
    schedule(&GameNeglectLabel::updateGame);
    return true;
}

void GameNeglectLabel::updateInfo(int value) {
    setNumData(value);
    if (value >= OVER_NUM) {
        // Only the text is capped; the number was stored just before, so with 137 the label reads
        // 99+ while getShownNumber gives 137.
        updateInfo(std::string(OVER_TEXT));
    } else {
        updateLabelInfo(DATA_KIND_NUM);
    }
}

void GameNeglectLabel::updateInfo(const std::string& text) {
    setStringData(text);
    updateLabelInfo(DATA_KIND_STRING);
}

int GameNeglectLabel::sumNeglectFood() const {
    int sum = 0;
    for (int kind = 0; kind < GameConstData::HAMSTER_MAX_KIND; ++kind) {
        int count =
            getRead()->readIntegerData(data::DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER, kind);
        // Clamped per kind before adding, so a damaged value cannot eat into the others: -5, 3, 0,
        // 0 and 2 give 5.
        sum += std::clamp(count, 0, GameConstData::MAX_NEGLECT);
    }
    return sum;
}

void GameNeglectLabel::updateGame(float seconds) {
    if (!isStateRegister()) {
        shown_ = false;
        return;
    }
    if (shown_) {
        return;
    }
    engine::Node* scene = getScene();
    // Looked up at each refresh instead of being kept as a pointer; without a home button the
    // badge stays where it was.
    engine::Node* home =
        scene != nullptr ? scene->getChildByTag(data::CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON)
                         : nullptr;
    if (home != nullptr) {
        setPosition(home->getPosition() + engine::Vec2(50, 50));
    }
    int sum = sumNeglectFood();
    setVisible(sum > 0);
    updateInfo(sum < 1 ? 0 : sum);
    shown_ = true;
}

} // namespace common
