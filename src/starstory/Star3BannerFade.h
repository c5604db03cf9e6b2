#pragma once

#include <functional>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace engine

namespace starstory3 {

class Star3BonusPointLabel;

// The fade every part of a story-3 banner runs: from transparent, in over 0.3 s, held for
// `holdSeconds`, out over 0.3 s.
std::vector<engine::FiniteTimeAction*> createBannerFade(float holdSeconds);
// Shows the banner's picture (not null) and runs that fade on it, then `done`.
void playBanner(engine::Sprite* picture, float holdSeconds, const std::function<void()>& done);
// Seconds of that fade in all.
float bannerFadeSeconds(float holdSeconds);
// A new bonus label showing `points`, added to `banner` at `position` and running the fade.
Star3BonusPointLabel* addBannerBonus(engine::Node* banner, float x, float y, int points,
                                     float holdSeconds);

} // namespace starstory3
