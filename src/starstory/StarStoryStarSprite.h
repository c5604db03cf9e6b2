#pragma once

namespace engine {
class Sprite;
}

namespace starstory {

// The stories show the star at the size a fully grown star has on the star screen.
inline constexpr float STAR_STORY_SCALE = 1.09375f;

// The star being grown when the store holds one of 1..MAX_STAR_NUM, else -999: a damaged or
// missing value must neither draw a placeholder nor be recorded as an opened star.
int readGrowStar();
// The picture of that star at STAR_STORY_SCALE, not yet placed; nullptr without a star.
engine::Sprite* createGrowStarSprite();

} // namespace starstory
