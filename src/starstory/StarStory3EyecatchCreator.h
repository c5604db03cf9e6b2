#pragma once

#include "base/BaseCreator.h"

namespace starstory3 {

// Makes story 3's two banners and its success panel.
class StarStory3EyecatchCreator : public BaseCreator {
public:
    static StarStory3EyecatchCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace starstory3
