/*
 * Turns the drawn food into what the player sees and what is saved. One random piece count feeds
 * the number label, the stored total and the pending points, so the three agree. The album flags
 * are updated last, with the old appearance flag read before it is overwritten. Each call counts
 * as a new catch, so the data must be handed over once per visit.
 */
#include "harvest/HarvestSelectLabel.h"

#include "base/BaseTextInfo.h"
#include "base/ChildByTag.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "data/HarvestTag.h"
#include "harvest/HarvestRandom.h"
#include "lib/SingletonReadSaveData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace harvest {

namespace {

using Accessor = data::HamsterDataAccessor;

} // namespace

HarvestSelectLabel* HarvestSelectLabel::create() {
    return engine::createAutoreleased<HarvestSelectLabel>();
}

bool HarvestSelectLabel::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_SELECT_LABEL);
    return true;
}

int HarvestSelectLabel::calcRandomFoodNum(int level) {
    level = std::clamp(level, 1, data::GameConstData::MAX_HAMSTER_LEVEL);
    // At level 5 the range is 3 to 10, which is 8 values: a draw of 0.5 adds 4 and gives 7. At
    // level 1 it is 1 to 2.
    int low = static_cast<int>(std::ceil(static_cast<float>(level) * 0.5f));
    int high = 2 * level;
    // Starts above the range so that the loop runs at least once.
    int count = high + 1;
    // A draw that rounds up to 1 would land one past the top; draw again.
    while (count > high) {
        count = low + static_cast<int>(drawHarvestRandom() * static_cast<float>(high - low + 1));
    }
    return count;
}

int HarvestSelectLabel::calcPendingPoint(int point, int count) {
    // Multiplied in 64 bits, so the product of two ints cannot overflow before it is clamped and
    // narrowed back to int.
    std::int64_t total = static_cast<std::int64_t>(point) * static_cast<std::int64_t>(count);
    return static_cast<int>(
        std::clamp<std::int64_t>(total, 0, data::GameConstData::MAX_TOTAL_POINT));
}

int HarvestSelectLabel::calcFoodCount(int stored, int count) {
    // Each part is raised to at least 0 separately, so a negative stored value cannot eat into the
    // new pieces: -5 stored and 3 gathered gives 3.
    std::int64_t total = std::max<std::int64_t>(stored, 0) + std::max<std::int64_t>(count, 0);
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

void HarvestSelectLabel::updateData(int tag, BaseBridgeData* data) {
    engine::Node* scene = getScene();
    if (auto* actor = childByTag<Actor>(scene, tag)) {
        actor->setInitData(data);
    }
}

void HarvestSelectLabel::updateLabel(int tag, int value) {
    engine::Node* scene = getScene();
    if (auto* label = childByTag<BaseTextInfo>(scene, tag)) {
        label->updateInfo(value);
    }
}

void HarvestSelectLabel::setInitData(BaseBridgeData* data) {
    auto* food = dynamic_cast<data::HamsterBridgeData*>(data);
    if (food == nullptr) {
        return;
    }
    updateData(data::HarvestTag::HARVEST_CLASS_LABEL_FOOD, food);
    updateData(data::HarvestTag::HARVEST_CLASS_LABEL_HAMSTER_NAME, food);
    updateData(data::HarvestTag::HARVEST_CLASS_LABEL_RARE, food);

    const std::string& key = food->getSaveKey();
    int kind = Accessor::changeSaveKeyToIndex(key);
    // Drawn once and kept in a variable, because another call would give a different number from
    // the one shown.
    int count = calcRandomFoodNum(Accessor::getHamsterLevel(kind));
    updateLabel(data::HarvestTag::HARVEST_CLASS_LABEL_FOOD_NUM, count);

    std::string countKey = Accessor::changeHamsterDataKey(key, Accessor::CHANGE_KIND_COUNT);
    // Reads the old total and writes the sum under the same key, so a second call for one catch
    // would add pieces again.
    writeIntegerData(countKey, calcFoodCount(getRead()->readIntegerData(countKey), count));

    int point = food->getPoint();
    // The label shows the points of a single piece; the product with the count is what is stored
    // as pending.
    updateLabel(data::HarvestTag::HARVEST_CLASS_LABEL_POINT, point);
    // Replaces whatever an earlier catch left unpaid.
    writeIntegerData(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, calcPendingPoint(point, count));

    std::string appearKey = Accessor::changeHamsterDataKey(key, Accessor::CHANGE_KIND_APPEAR);
    // The flag has to be tested before it is set below, otherwise a first catch would never be
    // marked as new. Later catches leave the new mark as it is.
    if (!getRead()->readBoolData(appearKey)) {
        writeBoolData(Accessor::changeHamsterDataKey(key, Accessor::CHANGE_KIND_NEW), true);
    }
    writeBoolData(appearKey, true);
}

} // namespace harvest
