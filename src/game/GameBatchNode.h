#pragma once

#include "base/BaseBatchNode.h"

namespace game {

// The digit sheets of the home screen: kind 1 the point balance, kind 2 the fever countdown.
class GameBatchNode : public BaseBatchNode {
public:
    static constexpr int BATCH_NODE_GAME_SCORE_KIND = 1;
    static constexpr int BATCH_NODE_GAME_FEVER_KIND = 2;
    static constexpr int BATCH_NODE_GAME_SCORE_WIDTH = 28;
    static constexpr int BATCH_NODE_GAME_SCORE_HEIGHT = 36;
    static constexpr int BATCH_NODE_GAME_FEVER_WIDTH = 28;
    static constexpr int BATCH_NODE_GAME_FEVER_HEIGHT = 36;

    static GameBatchNode* create();
    bool init() override;
};

} // namespace game
