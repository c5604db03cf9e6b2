#pragma once

#include "ending/EndingContentFactory.h"

namespace ending {

// Shows the seven text panels one after another, the first once the last hamster has arrived.
class EndingPanelFactory : public EndingContentFactory {
public:
    static EndingPanelFactory* create();
    // Also drops a panel request left over from an ending cut short, so the first panel waits
    // for the hamsters.
    bool init() override;

protected:
    BaseContentBridgeData* createBridgeData() override;
};

} // namespace ending
