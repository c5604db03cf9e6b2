#pragma once

#include "base/BaseBatchNode.h"

namespace starstory3 {

// The digit sheet of story 3's bonus labels: kind 1, "number_level.png".
class StarStory3BatchNode : public BaseBatchNode {
public:
    static constexpr int BATCH_NODE_LEVEL_KIND = 1;
    static constexpr int BATCH_NODE_LEVEL_WIDTH = 30;
    static constexpr int BATCH_NODE_LEVEL_HEIGHT = 40;

    static StarStory3BatchNode* create();
    bool init() override;
};

} // namespace starstory3
