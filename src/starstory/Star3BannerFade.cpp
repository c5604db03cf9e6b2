#include "starstory/Star3BannerFade.h"

#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/ActionIntervals.h"
#include "starstory/Star3BonusPointLabel.h"

namespace starstory3 {

namespace {

constexpr float kFadeSeconds = 0.3f;

} // namespace

std::vector<engine::FiniteTimeAction*> createBannerFade(float holdSeconds) {
    return {engine::FadeTo::create(0, 0), engine::FadeIn::create(kFadeSeconds),
            engine::DelayTime::create(holdSeconds), engine::FadeOut::create(kFadeSeconds)};
}

float bannerFadeSeconds(float holdSeconds) {
    return kFadeSeconds + holdSeconds + kFadeSeconds;
}

Star3BonusPointLabel* addBannerBonus(engine::Node* banner, float x, float y, int points,
                                     float holdSeconds) {
    Star3BonusPointLabel* label = Star3BonusPointLabel::create();
    if (banner == nullptr || label == nullptr) {
        return nullptr;
    }
    label->setPosition(x, y);
    banner->addChild(label, data::State::VIEW_FRONT,
                     data::StarStoryTag::STARSTORY3_CLASS_LABEL_BONUS);
    label->updateInfo(points);
    label->createActionToOut(createBannerFade(holdSeconds));
    return label;
}

} // namespace starstory3
