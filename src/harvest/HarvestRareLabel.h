#pragma once

#include "harvest/HarvestPictureLabel.h"

#include <string>

namespace harvest {

// The rarity badge of the caught food, at the bottom left, above everything else.
class HarvestRareLabel : public HarvestPictureLabel {
public:
    static HarvestRareLabel* create();
    bool init() override;

    // "label_rank_" + normal, rare, sr or ssr for N, R, SR and SSR (nothing for another word)
    // + ".png".
    static std::string getImageName(const std::string& rarity);
    engine::Sprite* getRareImage() const { return getPicture(); }

protected:
    // The badge of the food's rarity.
    engine::Sprite* createPicture(const data::HamsterBridgeData& food) override;
};

} // namespace harvest
