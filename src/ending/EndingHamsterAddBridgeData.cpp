/*
 * Supplies the start position and the movement for each ending hamster, chosen by index. A start
 * point outside or at the edge of the display and a relative move at the same index of two tables
 * form one entrance, so the tables must be changed together.
 */
#include "ending/EndingHamsterAddBridgeData.h"

#include "data/EndingTag.h"
#include "ending/EndingHamsterBridgeData.h"
#include "engine/ActionEase.h"
#include "engine/ActionIntervals.h"
#include "engine/Log.h"

#include <array>

namespace ending {

namespace {

// Each move leads inward from the start with the same index. Index 0 starts at (-200, endHeight +
// 200) and ends at (120, endHeight - 120); index 4 rises from y = -300 to y = 200.
constexpr std::array<engine::Vec2, EndingHamsterAddBridgeData::CREATE_NUM> kMoveBy{{
    {320.0f, -320.0f},
    {-320.0f, -320.0f},
    {-320.0f, 320.0f},
    {320.0f, 320.0f},
    {0.0f, 500.0f},
}};

// Rejects negative values before the lookups cast the index to std::size_t, where -1 would become
// a huge position.
bool isHamsterIndex(int index) {
    return index >= 0 && index < EndingHamsterAddBridgeData::CREATE_NUM;
}

} // namespace

EndingHamsterAddBridgeData* EndingHamsterAddBridgeData::create() {
    return engine::createAutoreleased<EndingHamsterAddBridgeData>();
}

bool EndingHamsterAddBridgeData::init() {
    if (!BaseContentAddBridgeData::init()) {
        return false;
    }
    initTag(data::EndingTag::ENDING_CLASS_HAMSTER_ADD_DATA);
    return true;
}

engine::Vec2 EndingHamsterAddBridgeData::calcStartPosition(int index) const {
    const float endWidth = getDisplayEndWidth();
    const float endHeight = getDisplayEndHeight();
    // Built at run time, unlike kMoveBy, because the corners depend on the display size.
    const std::array<engine::Vec2, CREATE_NUM> starts{{
        {-200.0f, endHeight + 200.0f},
        {endWidth + 200.0f, endHeight + 200.0f},
        {endWidth + 200.0f, 0.0f},
        {-200.0f, 0.0f},
        {getDisplayWidth() * 0.5f, -300.0f},
    }};
    return isHamsterIndex(index) ? starts[static_cast<std::size_t>(index)] : engine::Vec2();
}

engine::Vec2 EndingHamsterAddBridgeData::getMoveBy(int index) {
    return isHamsterIndex(index) ? kMoveBy[static_cast<std::size_t>(index)] : engine::Vec2();
}

BaseContentBridgeData* EndingHamsterAddBridgeData::addContentBridgeData(BaseContentBridgeData* data,
                                                                        int index) {
    auto* bridge = dynamic_cast<EndingHamsterBridgeData*>(data);
    // A null or differently typed record ends up here and is handed back as it came.
    if (bridge == nullptr) {
        return data;
    }
    if (!isHamsterIndex(index)) {
        engine::log("エンディングのハムスターがいない %d", index);
        return data;
    }
    // The move is relative, so the end point depends on the start position set below; changing a
    // start shifts the end by the same amount.
    bridge->setMoveAction(engine::EaseOut::create(
        engine::MoveBy::create(MOVE_SEC, getMoveBy(index)), MOVE_EASE_RATE));
    bridge->setContentPosition(calcStartPosition(index));
    bridge->setLast(index == LAST_INDEX);
    bridge->setIndex(index);
    return bridge;
}

} // namespace ending
