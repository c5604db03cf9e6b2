#pragma once

#include "base/BaseCreator.h"

namespace starstory {

// Makes the fire trail of story 1 and its sparkles.
class StarStoryEffectCreator : public BaseCreator {
public:
    static StarStoryEffectCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace starstory
