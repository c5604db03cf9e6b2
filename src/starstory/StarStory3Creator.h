#pragma once

#include "base/BaseCreator.h"

namespace starstory3 {

// Makes story 3's star, its two kinds of sparkles and the turning circle.
class StarStory3Creator : public BaseCreator {
public:
    static StarStory3Creator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace starstory3
