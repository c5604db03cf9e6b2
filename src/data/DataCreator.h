#pragma once

#include "base/BaseCreator.h"

namespace engine {
class Node;
}

namespace data {

// Makes the five hamster data keepers and the hamster accessor by tag. The scene adds each
// result to itself under the result's tag, the accessor after the keepers.
class DataCreator : public BaseCreator {
public:
    static DataCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;

    // Adds a creator and the hamster data to a scene layer at VIEW_MOST_BACK, each under its tag:
    // the five keepers, then the accessor, whose loading steps look the keepers up. Returns the
    // creator (nullptr without a scene).
    static DataCreator* createHamsterData(engine::Node* scene);

    // The creator among the children of `scene` carrying its tag (shared with the accessor).
    static DataCreator* searchFromScene(const engine::Node* scene);
};

} // namespace data
