#pragma once

#include "base/BaseActionFactory.h"

namespace starstory3 {

// The ring of sparkles around story 3's settled star: every STAR_SECOND a burst of STAR_NUM
// sparkles flying out from the star, one every 30 degrees.
class StarFireCircleShineEffect3Factory : public BaseActionFactory {
public:
    static constexpr float STAR_SECOND = 1.0f;
    static constexpr int STAR_NUM = 12;
    static constexpr float DISTANCE = 200.0f;

    static StarFireCircleShineEffect3Factory* create();
    bool init() override;

    void createAction(engine::Sprite* sprite, engine::FiniteTimeAction* callback) override;
    int getCreatedCount() const { return created_; }

private:
    int created_ = 0;
};

} // namespace starstory3
