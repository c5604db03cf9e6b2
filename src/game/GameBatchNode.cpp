/*
 * Registers the two digit sheets under their kind numbers, each with its own cell size; a label
 * passes the kind to setBatchNode to choose its sheet.
 */
#include "game/GameBatchNode.h"

namespace game {

GameBatchNode* GameBatchNode::create() {
    return engine::createAutoreleased<GameBatchNode>();
}

bool GameBatchNode::init() {
    if (!BaseBatchNode::init()) {
        return false;
    }
    addSheet(BATCH_NODE_GAME_SCORE_KIND, "number_game_point.png", BATCH_NODE_GAME_SCORE_WIDTH,
             BATCH_NODE_GAME_SCORE_HEIGHT);
    addSheet(BATCH_NODE_GAME_FEVER_KIND, "number_fever.png", BATCH_NODE_GAME_FEVER_WIDTH,
             BATCH_NODE_GAME_FEVER_HEIGHT);
    return true;
}

} // namespace game
