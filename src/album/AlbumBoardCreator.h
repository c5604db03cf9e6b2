#pragma once

#include "base/BaseCreator.h"

namespace album {

// Makes the grid and the view panel with their parts: the scroll list and bar, the board factory
// and its layout, the boards, the panel and everything on it.
class AlbumBoardCreator : public BaseCreator {
public:
    static AlbumBoardCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace album
