#pragma once

#include "base/BaseActionFactory.h"

namespace starstory3 {

// The sparkles under story 3's rising star: every SPACE_SEC a burst at the star, thrown out in a
// fan below it, until the star settles.
class StarFireLineShineEffect3Factory : public BaseActionFactory {
public:
    static constexpr float DISTANCE = 200.0f;
    static constexpr int BURST = 20;
    static constexpr float SPACE_SEC = 0.2f;
    static constexpr float SPARK_SEC = 2.0f;

    static StarFireLineShineEffect3Factory* create();
    bool init() override;

    void createAction(engine::Sprite* sprite, engine::FiniteTimeAction* callback) override;
};

} // namespace starstory3
