#pragma once

#include "harvest/effects/BaseHamsterEffect.h"

namespace harvest {

// The food effects of the black kind: its 3 foods' save keys and effect tags.
class BlackHamsterEffect : public BaseHamsterEffect {
public:
    static BlackHamsterEffect* create();
    bool init() override;

    void choiceEffect(const std::string& saveKey, const std::string& soundName) override;
};

} // namespace harvest
