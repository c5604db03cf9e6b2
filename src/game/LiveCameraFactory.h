#pragma once

#include "base/BaseFactory.h"

namespace game {

// Builds the six live cameras, one per frame, while the home screen loads.
class LiveCameraFactory : public BaseFactory {
public:
    static LiveCameraFactory* create();
    bool init() override;

    // Builds camera `count`; true once all six are built.
    bool prepareContentFactory(int count) override;
    void alwaysContentFactory() override {}
};

} // namespace game
