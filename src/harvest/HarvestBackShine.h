#pragma once

#include "base/BaseContent.h"

namespace engine {
class Node;
}

namespace harvest {

// The large shine behind the hamster: hidden for an "N" catch, turning slowly for any other.
class HarvestBackShine : public BaseContent {
public:
    static constexpr float SHINE_SCALE = 1.875f;
    // One turn every 5 s, far more turns than any visit lasts.
    static constexpr float TURN_SECONDS = 5.0f;
    static constexpr unsigned TURN_REPEAT = 1000;

    static HarvestBackShine* create();
    bool init() override;

    void setInitData(BaseBridgeData* data) override;
    void executeContent(engine::Vec2 p, const std::string& key) override {}
    // Turns the picture for ever, clockwise (true) or back (false).
    void createRotateAction(engine::Node* sprite, bool clockwise);
};

} // namespace harvest
