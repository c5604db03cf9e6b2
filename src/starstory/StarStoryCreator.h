#pragma once

#include "base/BaseCreator.h"

namespace starstory {

// Makes the laboratory, the ground and the star of story 1.
class StarStoryCreator : public BaseCreator {
public:
    static StarStoryCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace starstory
