#pragma once

#include "harvest/effects/BaseHamsterEffect.h"

namespace harvest {

// The food effects of the canbel kind: its 6 foods' save keys and effect tags.
class CanbelHamsterEffect : public BaseHamsterEffect {
public:
    static CanbelHamsterEffect* create();
    bool init() override;

    void choiceEffect(const std::string& saveKey, const std::string& soundName) override;
};

} // namespace harvest
