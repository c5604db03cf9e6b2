#pragma once

#include "ending/EndingContentFactory.h"

namespace ending {

// Brings the five hamsters in one after another: the first at once, each next one when the one
// before has arrived.
class EndingHamsterFactory : public EndingContentFactory {
public:
    static EndingHamsterFactory* create();
    // Also requests the first hamster.
    bool init() override;

protected:
    BaseContentBridgeData* createBridgeData() override;
};

} // namespace ending
