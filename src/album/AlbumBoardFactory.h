#pragma once

#include "base/BaseFactory.h"

namespace album {

// Builds one board per food of the shown kind, one a frame while the album loads.
class AlbumBoardFactory : public BaseFactory {
public:
    static AlbumBoardFactory* create();
    bool init() override;

    // Makes the board of food `index`; true once every food has one.
    bool prepareContentFactory(int index) override;
    void alwaysContentFactory() override {}
};

} // namespace album
