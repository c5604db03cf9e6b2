#pragma once

#include "base/BaseCreator.h"

namespace album {

// Makes the album's back button.
class AlbumButtonCreator : public BaseCreator {
public:
    static AlbumButtonCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace album
