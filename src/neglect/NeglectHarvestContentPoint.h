#pragma once

#include "neglect/NeglectHarvestContentLabel.h"

namespace neglect {

// A list entry's point value per piece, left aligned under the food's name.
class NeglectHarvestContentPoint : public NeglectHarvestContentLabel {
public:
    static NeglectHarvestContentPoint* create();
    bool init() override;
};

} // namespace neglect
