#pragma once

namespace game {

// The point balance after adding `add` to `balance`, held to 0..MAX_TOTAL_POINT so that a long
// game (or a damaged save) can never overflow it.
int addPointLimited(int balance, int add);

} // namespace game
