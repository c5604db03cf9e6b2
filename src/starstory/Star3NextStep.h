#pragma once

namespace starstory3 {

// Seconds of the fade to the next scene.
inline constexpr float STORY3_CHANGE_SCENE_SEC = 0.5f;

// After the rewards: the review request when `openStars` is one of the counts that ask for it
// (the second and fifth star), otherwise back to the star screen.
void goOnAfterRewards(int openStars);
// Back to the star screen.
void backToStarScene();

} // namespace starstory3
