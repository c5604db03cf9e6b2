#pragma once

#include "grow/GrowPageButton.h"

namespace grow {

// Left of the hamster: the previous kind (before the first, the last).
class PrevPageButton : public GrowPageButton {
public:
    static PrevPageButton* create();
    bool init() override;
};

} // namespace grow
