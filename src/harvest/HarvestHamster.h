#pragma once

#include "base/BaseContent.h"
#include "lib/WriteSaveData.h"

#include <string>

namespace engine {
class Node;
}

namespace harvest {

// The hamster holding the caught food, in the middle of the screen, breathing along the motion
// words of the food.
class HarvestHamster : public BaseContent, public lib::WriteSaveData {
public:
    static constexpr float HAMSTER_SCALE = 1.171875f;
    // One breath each way, far more breaths than any visit lasts.
    static constexpr float BREATH_SECONDS = 0.8f;
    static constexpr unsigned BREATH_REPEAT = 1000;

    static HarvestHamster* create();
    bool init() override;

    // Shows the kind's picture of the food and starts its breathing.
    void setInitData(BaseBridgeData* data) override;
    void executeContent(engine::Vec2 p, const std::string& key) override {}
    // "move_row" widens and "move_col" heightens the picture by a tenth and back, for ever, from
    // the base scale; other words do nothing.
    void createScaleAction(const std::string& word, float scale);
    // The per-food save key of the kind (appear, count, new or update).
    std::string getChangeHamKey(const std::string& saveKey, int kind) const;
};

} // namespace harvest
