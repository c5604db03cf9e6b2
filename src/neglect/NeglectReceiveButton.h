#pragma once

#include "base/NormalButton.h"

namespace neglect {

// Receives the food of the list: its points become pending points (added to the balance on the
// home screen), the idle counts are cleared and the closing panel comes up.
class NeglectReceiveButton : public NormalButton {
public:
    static NeglectReceiveButton* create();
    bool init() override;

    // Points times pieces over the rows of the list, held to 0..MAX_TOTAL_POINT.
    int calcSumNeglectPoint() const;
    void executeContent() override;
    using NormalButton::executeContent;
};

} // namespace neglect
