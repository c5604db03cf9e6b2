#pragma once

#include "base/BaseBatchNode.h"

namespace album {

// The digit sheet of the album's number labels: kind 1, the harvest's "number_harvest_point.png".
class AlbumBatchNode : public BaseBatchNode {
public:
    static constexpr int BATCH_NODE_POINT_KIND = 1;
    static constexpr int BATCH_NODE_POINT_WIDTH = 28;
    static constexpr int BATCH_NODE_POINT_HEIGHT = 36;

    static AlbumBatchNode* create();
    bool init() override;
};

} // namespace album
