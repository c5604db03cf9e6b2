#pragma once

#include "grow/GrowPageButton.h"

namespace grow {

// Right of the hamster: the next kind (after the last, the first).
class NextPageButton : public GrowPageButton {
public:
    static NextPageButton* create();
    bool init() override;
};

} // namespace grow
