#pragma once

#include "base/BaseEyecatch.h"

namespace star {

class StarLevelUpLevelLabel;

// The level-up banner with the new level: fades in 0.3 s, stays 1.5 s, fades out 0.3 s. The
// screen is in FLOW_STAR_LEVELUP meanwhile, so pouring waits.
class StarLevelEyecatch : public BaseEyecatch {
public:
    static constexpr float FADE_SEC = 0.3f;
    static constexpr float VIEW_SEC = 1.5f;

    static StarLevelEyecatch* create();
    bool init() override;

    void createEyecatchAction(engine::Sprite* sprite) override;
    StarLevelUpLevelLabel* getLevelLabel() const { return levelLabel_; }

private:
    void createLabel();

    StarLevelUpLevelLabel* levelLabel_ = nullptr; // child of the banner, owned by the node tree
};

} // namespace star
