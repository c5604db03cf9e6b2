#pragma once

#include "base/BaseCreator.h"

namespace engine {
class Node;
}

namespace common {

// Makes the bar of screen buttons and the idle-food badge shared by the home, grow and star
// screens.
class CommonBarCreator : public BaseCreator {
public:
    static CommonBarCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;

    // Adds a creator and the whole bar to a scene layer: the four buttons at VIEW_MOST_BACK, the
    // badge at VIEW_CENTER, each under its tag. Returns the creator (nullptr without a scene).
    static CommonBarCreator* createCommonBar(engine::Node* scene);
};

} // namespace common
