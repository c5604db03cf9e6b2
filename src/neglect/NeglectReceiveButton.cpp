#include "neglect/NeglectReceiveButton.h"

#include "base/BaseManager.h"
#include "base/ChildByTag.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/NeglectTag.h"
#include "data/State.h"
#include "engine/Log.h"
#include "lib/SingletonGameState.h"
#include "lib/SingletonReadSaveData.h"
#include "neglect/NeglectHarvestContent.h"

#include <algorithm>
#include <cstdint>

namespace neglect {

namespace {

constexpr std::int64_t kMaxPoint = data::GameConstData::MAX_TOTAL_POINT;

} // namespace

NeglectReceiveButton* NeglectReceiveButton::create() {
    return engine::createAutoreleased<NeglectReceiveButton>();
}

bool NeglectReceiveButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_BUTTON_RECEIVE);
    addEnableState(data::State::FLOW_NEGLECTHARVEST_START);
    createButton("button_neglect_receive_off.png", "button_neglect_receive_on.png",
                 "button_neglect_receive_on.png");
    setButtonPosition(engine::Vec2(getDisplayWidth() * 0.5f, getDisplayStartHeight() + 100.0f));
    return true;
}

int NeglectReceiveButton::calcSumNeglectPoint() const {
    engine::Node* scene = getScene();
    auto* manager = childByTag<BaseManager>(scene, data::NeglectTag::NEGLECT_CLASS_MANAGER_SCROLL);
    if (manager == nullptr) {
        return 0;
    }
    // Summed wide and held at the cap, so no catalogue value can wrap the total round.
    std::int64_t sum = 0;
    for (Actor* actor : manager->getContentChildren()) {
        auto* row = dynamic_cast<NeglectHarvestContent*>(actor);
        if (row == nullptr || !row->isExist()) {
            continue;
        }
        const std::int64_t points = std::max(row->getPointValue(), 0);
        const std::int64_t pieces = std::max(row->getNumValue(), 0);
        sum = std::min(sum + points * pieces, kMaxPoint);
    }
    return static_cast<int>(sum);
}

void NeglectReceiveButton::executeContent() {
    // Like every payout, the sum replaces the pending points: the home screen has already moved
    // any earlier ones into the balance before this screen could be pushed.
    const int pending = calcSumNeglectPoint();
    engine::log("放置収穫 受け取り %d", pending);
    writeIntegerData(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, pending);
    for (int kind = 0; kind < data::GameConstData::HAMSTER_MAX_KIND; ++kind) {
        writeIntegerData(data::DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER, 0, kind);
    }
    getState()->changeState(data::State::FLOW_NEGLECTHARVEST_PANEL);
}

} // namespace neglect
