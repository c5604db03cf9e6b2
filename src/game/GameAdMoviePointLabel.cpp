/*
 * Turns the stored number of open cameras into the reward and draws it as digits. The see button
 * pays the number this label holds, so what is shown is what is paid.
 */
#include "game/GameAdMoviePointLabel.h"

#include "data/DataKey.h"
#include "data/GameTag.h"
#include "game/GameBatchNode.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/text/TextSprite.h"

namespace game {

// The default covers 1 and 2 cameras as well as values out of range, such as 0 or 7, so a reward
// is never zero.
int GameAdMoviePointLabel::getRewardPoint(int cameras) {
    switch (cameras) {
    case 3:
        return 400;
    case 4:
        return 1200;
    case 5:
        return 3000;
    case 6:
        return 6000;
    default:
        return 100;
    }
}

GameAdMoviePointLabel* GameAdMoviePointLabel::create() {
    return engine::createAutoreleased<GameAdMoviePointLabel>();
}

bool GameAdMoviePointLabel::init() {
    if (!BaseTextSprite::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_ADMOVIE_POINT);
    setPosition(20, -135);
    getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_LEFT);
    setBatchNode(GameBatchNode::create(), GameBatchNode::BATCH_NODE_GAME_SCORE_KIND);
    playInitUpdate(DATA_KIND_NUM);
    return true;
}

void GameAdMoviePointLabel::updateInfo(int value) {
    // The number must be set before updateTextInfo, which draws from it.
    setNumData(getRewardPoint(getRead()->readIntegerData(data::DataKey::DATAKEY_INT_CAMERA_OPEN)));
    updateTextInfo(DATA_KIND_NUM);
}

} // namespace game
