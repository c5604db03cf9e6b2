/*
 * Completes the record of a list entry with its position and its food's catalogue record. The
 * hamster kind selects a keeper in the scene by tag, and the food kind selects the record in that
 * keeper, so both must be set beforehand.
 */
#include "neglect/NeglectHarvestAddBridgeData.h"

#include "base/ChildByTag.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/HamsterDataAccessor.h"
#include "data/NeglectTag.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "neglect/NeglectHarvestBridgeData.h"

#include <cstdlib>

namespace neglect {

NeglectHarvestAddBridgeData* NeglectHarvestAddBridgeData::create() {
    return engine::createAutoreleased<NeglectHarvestAddBridgeData>();
}

bool NeglectHarvestAddBridgeData::init() {
    if (!BaseContentAddBridgeData::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_ADD_DATA);
    // The srand48 state is shared by the whole process, so creating this object restarts the
    // sequence for other users of that generator too.
    srand48(engine::random::bootSeed(engine::clock::now()));
    return true;
}

engine::Vec2 NeglectHarvestAddBridgeData::calcContentPosition(int index) const {
    // Entry 0 sits at y 0 and entry 2 at -(150 + 5) * 2 = -310.
    return engine::Vec2(0.0f, -(CONTENT_SIZE + CONTENT_SPACE) * static_cast<float>(index));
}

BaseContentBridgeData*
NeglectHarvestAddBridgeData::addContentBridgeData(BaseContentBridgeData* data, int index) {
    auto* bridge = dynamic_cast<NeglectHarvestBridgeData*>(data);
    // A record of another type goes back as it came, with neither position nor food set.
    if (bridge == nullptr) {
        return data;
    }
    bridge->setContentPosition(calcContentPosition(index));
    data::HamsterBridgeData* food = nullptr;
    if (engine::Node* scene = getScene()) {
        const int tag = data::HamsterDataAccessor::getHamsterDataTag(bridge->getHamKind());
        if (auto* keeper = childByTag<data::BaseHamsterDataKeeper>(scene, tag)) {
            food = keeper->getData(bridge->getFoodKind());
        }
    }
    // Set even when nothing was found: the null is what tells the factory to make no row.
    bridge->setHamsterData(food);
    return bridge;
}

} // namespace neglect
