#pragma once

#include "base/Actor.h"

#include <string>

namespace engine {
class Sprite;
}

namespace harvest {

// The rarity badge of the caught food, at the bottom left, above everything else.
class HarvestRareLabel : public Actor {
public:
    static HarvestRareLabel* create();
    bool init() override;

    // Shows the badge of the food's rarity, replacing the one shown before.
    void setInitData(BaseBridgeData* data) override;
    // "label_rank_" + normal, rare, sr or ssr for N, R, SR and SSR (nothing for another word)
    // + ".png".
    static std::string getImageName(const std::string& rarity);
    engine::Sprite* getRareImage() const { return image_; }

private:
    engine::Sprite* image_ = nullptr; // child
};

} // namespace harvest
