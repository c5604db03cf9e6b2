#pragma once

#include "base/BaseCreator.h"

namespace starstory3 {

// Makes the review request and its two buttons.
class StarStory3ReviewCreator : public BaseCreator {
public:
    static StarStory3ReviewCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace starstory3
