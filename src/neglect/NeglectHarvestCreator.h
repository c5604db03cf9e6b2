#pragma once

#include "base/BaseCreator.h"

namespace neglect {

// Makes the labels of the idle-harvest screen: the balance at the top, and each list entry's
// point and number labels.
class NeglectHarvestCreator : public BaseCreator {
public:
    static NeglectHarvestCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace neglect
