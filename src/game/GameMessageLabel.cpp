/*
 * Draws the one-line hint under the point balance and keeps it out of the way of the fever
 * countdown. The text comes from outside through updateInfo, which also shrinks a line too wide
 * for the strip. Separately, updateGame sets the visibility from the stored fever flag.
 */
#include "game/GameMessageLabel.h"

#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/LabelTTF.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Texts.h"

namespace game {

GameMessageLabel* GameMessageLabel::create() {
    return engine::createAutoreleased<GameMessageLabel>();
}

bool GameMessageLabel::init() {
    if (!BaseLabelInfo::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_LABEL_MESSAGE);
    addEnableState(data::State::FLOW_GAME_START);
    createLabelInfo(lib::Texts::get("game.hint.placeholder"), data::GameConstData::FONT_POP,
                    FONT_SIZE);
    if (getLabel() != nullptr) {
        // Dark brown, the band's own outline colour: white would vanish on the band's pale strip.
        getLabel()->setColor(TEXT_COLOR);
    }
    setPosition(getDisplayWidth() * 0.5f - 50, getDisplayEndHeight() - 90);
    // Hidden until updateGame first runs in FLOW_GAME_START, so the placeholder text is not seen
    // during loading.
    setVisible(false);
    schedule(&GameMessageLabel::updateGame);
    return true;
}

void GameMessageLabel::updateInfo(const std::string& text) {
    setStringData(text);
    updateLabelInfo(DATA_KIND_STRING);
    if (engine::LabelTTF* label = getLabel()) {
        // A text 560 wide is scaled by 504 / 560 = 0.9, while an empty one keeps 1 and never
        // divides by zero.
        const float width = label->getContentSize().width;
        label->setScale(width > TEXT_FRAME_WIDTH ? TEXT_FRAME_WIDTH / width : 1.0f);
    }
}

void GameMessageLabel::updateGame(float seconds) {
    if (!isStateRegister()) {
        return;
    }
    setVisible(!getRead()->readBoolData(data::DataKey::DATAKEY_BOOL_FEVER));
}

} // namespace game
