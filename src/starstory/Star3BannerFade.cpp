/*
 * Gives a story-3 banner's picture and its bonus label the same fade, so that they appear and
 * vanish together. Both build it through createBannerFade, and they stay in step only if they
 * start together with the same holdSeconds.
 */
#include "starstory/Star3BannerFade.h"

#include "data/StarStoryTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/ActionInstants.h"
#include "engine/ActionIntervals.h"
#include "engine/Sprite.h"
#include "starstory/Star3BonusPointLabel.h"

namespace starstory3 {

namespace {

constexpr float kFadeSeconds = 0.3f;

} // namespace

// Makes new actions on every call, since a running action belongs to one node; don't share one
// list between two nodes.
std::vector<engine::FiniteTimeAction*> createBannerFade(float holdSeconds) {
    return {engine::FadeTo::create(0, 0), engine::FadeIn::create(kFadeSeconds),
            engine::DelayTime::create(holdSeconds), engine::FadeOut::create(kFadeSeconds)};
}

void playBanner(engine::Sprite* picture, float holdSeconds, const std::function<void()>& done) {
    picture->setVisible(true);
    // Hides the picture at once, before the first action step gets to run.
    picture->setOpacity(0);
    std::vector<engine::FiniteTimeAction*> steps = createBannerFade(holdSeconds);
    steps.push_back(engine::CallFunc::create(done));
    picture->runAction(engine::Sequence::create(steps));
}

float bannerFadeSeconds(float holdSeconds) {
    // A hold of 2.7 s gives 0.3 + 2.7 + 0.3 = 3.3 s.
    return kFadeSeconds + holdSeconds + kFadeSeconds;
}

Star3BonusPointLabel* addBannerBonus(engine::Node* banner, float x, float y, int points,
                                     float holdSeconds) {
    Star3BonusPointLabel* label = Star3BonusPointLabel::create();
    // Returns nullptr when there is no banner or no label; otherwise the label is a child of the
    // banner, and x and y count from the banner's origin.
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
