#pragma once

#include "base/Actor.h"

class BaseDataKeeper;

namespace data {
class HamsterBridgeData;
}

namespace harvest {

// Decides the catch: in the first frame of the choice state it draws the food of the kind the
// tapped camera showed, hands it to the kind's food effect, the hamster, the label hub and the
// rarity effects, and moves the flow state on to showing the result.
class HarvestSelectHamster : public Actor {
public:
    static HarvestSelectHamster* create();
    bool init() override;

    // The keeper tag of the kind to harvest, from the stored camera kind (camera kind order); a
    // value outside 0..4 harvests the djunga kind.
    int getRandomHamsterTag();
    // A food index of the keeper drawn by the rarity weights of the kind's level; 0 when the
    // draw finds no food.
    int getRandomHamsterFood(BaseDataKeeper* keeper);
    // The drawn food, or nullptr when the scene has no food to draw.
    data::HamsterBridgeData* choiceHamsterKind();
    void choiceHamsterEffect(BaseBridgeData* data);
    void sendData(BaseBridgeData* data);

private:
    void updateChoice(float seconds);
};

} // namespace harvest
