#pragma once

#include "harvest/effects/BaseHamsterEffect.h"

namespace harvest {

// The food effects of the golden kind: its 8 foods' save keys and effect tags.
class GoldenHamsterEffect : public BaseHamsterEffect {
public:
    static GoldenHamsterEffect* create();
    bool init() override;

    void choiceEffect(const std::string& saveKey, const std::string& soundName) override;
};

} // namespace harvest
