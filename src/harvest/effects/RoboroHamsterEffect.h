#pragma once

#include "harvest/effects/BaseHamsterEffect.h"

namespace harvest {

// The food effects of the roboro kind: its 10 foods' save keys and effect tags.
class RoboroHamsterEffect : public BaseHamsterEffect {
public:
    static RoboroHamsterEffect* create();
    bool init() override;

    void choiceEffect(const std::string& saveKey, const std::string& soundName) override;
};

} // namespace harvest
