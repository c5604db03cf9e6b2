/*
 * Adds in a wider type before clamping, so the sum cannot overflow before the limit applies.
 */
#include "game/GamePointLimit.h"

#include "data/GameConstData.h"

#include <algorithm>

namespace game {

int addPointLimited(int balance, int add) {
    long long sum = static_cast<long long>(balance) + add;
    return static_cast<int>(std::clamp<long long>(sum, 0, data::GameConstData::MAX_TOTAL_POINT));
}

} // namespace game
