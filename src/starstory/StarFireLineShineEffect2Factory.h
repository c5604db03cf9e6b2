#pragma once

#include "base/BaseActionFactory.h"

namespace starstory2 {

// The sparkles of story 2: every SPACE_SEC a burst at the flying star, thrown out in a fan below
// it and smaller the lower the star still is.
class StarFireLineShineEffect2Factory : public BaseActionFactory {
public:
    static constexpr float DISTANCE = 200.0f;
    static constexpr int BURST = 20;
    static constexpr float SPACE_SEC = 0.2f;
    static constexpr float SPARK_SEC = 2.0f;

    static StarFireLineShineEffect2Factory* create();
    bool init() override;

    void createAction(engine::Sprite* sprite, engine::FiniteTimeAction* callback) override;
};

} // namespace starstory2
