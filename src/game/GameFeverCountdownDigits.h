#pragma once

class BaseTextSprite;

namespace game {

// What the two countdown labels share: their set-up inside the countdown band and a redraw only
// when the shown number changes (the fever updates them every frame).
namespace fever_digits {

// At most two places fit in the band.
inline constexpr int MAX_SHOWN = 99;

// Right-aligned fever digits of their own batch node at `x` inside the band, with at least
// `places` digits.
void setUp(BaseTextSprite* label, float x, int places);
// Draws `value` held to 0..MAX_SHOWN unless that number is already shown.
void show(BaseTextSprite* label, bool& drawn, int value);

} // namespace fever_digits

} // namespace game
