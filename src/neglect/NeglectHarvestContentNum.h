#pragma once

#include "neglect/NeglectHarvestContentLabel.h"

namespace neglect {

// How many pieces of a list entry's food were gathered, right aligned and drawn large.
class NeglectHarvestContentNum : public NeglectHarvestContentLabel {
public:
    static NeglectHarvestContentNum* create();
    bool init() override;
};

} // namespace neglect
