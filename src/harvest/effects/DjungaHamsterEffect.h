#pragma once

#include "harvest/effects/BaseHamsterEffect.h"

namespace harvest {

// The food effects of the djunga kind: its 7 foods' save keys and effect tags.
class DjungaHamsterEffect : public BaseHamsterEffect {
public:
    static DjungaHamsterEffect* create();
    bool init() override;

    void choiceEffect(const std::string& saveKey, const std::string& soundName) override;
};

} // namespace harvest
