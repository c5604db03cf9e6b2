#pragma once

#include "base/BaseCreator.h"

namespace starstory2 {

// Makes the star of story 2 and its sparkles.
class StarStory2Creator : public BaseCreator {
public:
    static StarStory2Creator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace starstory2
