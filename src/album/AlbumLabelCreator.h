#pragma once

#include "base/BaseCreator.h"

namespace album {

// Makes the album's kind label.
class AlbumLabelCreator : public BaseCreator {
public:
    static AlbumLabelCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace album
