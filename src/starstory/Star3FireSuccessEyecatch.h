#pragma once

#include "base/BaseEyecatch.h"

namespace starstory3 {

// The banner after the success panel: it shows the star bonus and, when it ends, pays it with
// the record of the opened star (Star3Reward::recordStar), then goes on to the ending, the
// camera banner, the review request or the star screen.
class Star3FireSuccessEyecatch : public BaseEyecatch {
public:
    static constexpr float HOLD_SEC = 2.0f;

    static Star3FireSuccessEyecatch* create();
    bool init() override;

    void createEyecatchAction(engine::Sprite* sprite) override;
    void endEyecatchAction() override;

    // The bonus the banner shows (and pays at its end).
    int getShownBonus() const { return bonus_; }

private:
    int bonus_ = 0;
};

} // namespace starstory3
