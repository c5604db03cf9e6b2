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

    // The creator among the children of `scene` carrying its tag (shared with the accessor).
    static DataCreator* searchFromScene(const engine::Node* scene);
};

} // namespace data
