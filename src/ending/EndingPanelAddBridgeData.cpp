/*
 * A constant table drives the panel stage's timing and wiggles. The factory's records get their
 * index, last flag and time from addContentBridgeData, whereas the wiggling hamster is not stored
 * in the record: EndingPanelContent asks for it through the static getter when it is set up.
 */
#include "ending/EndingPanelAddBridgeData.h"

#include "data/EndingTag.h"
#include "ending/EndingPanelBridgeData.h"
#include "engine/Log.h"

#include <array>

namespace ending {

namespace {

struct PanelRow {
    float viewSec;
    int wiggleHamster;
};

// Each panel's text tells of the hamster that wiggles meanwhile (the fifth is the black one at
// the bottom centre, the sixth the canbel at the bottom left).
constexpr std::array<PanelRow, EndingPanelAddBridgeData::CREATE_NUM> kPanels{{
    {3.2f, EndingPanelAddBridgeData::NO_HAMSTER},
    {3.0f, 0},
    {2.8f, 1},
    {3.6f, 2},
    {2.8f, 4},
    {2.8f, 3},
    {5.0f, EndingPanelAddBridgeData::NO_HAMSTER},
}};

// Must be checked before the index is cast to size_t, since -1 would turn into a huge subscript.
bool isPanelIndex(int index) {
    return index >= 0 && index < EndingPanelAddBridgeData::CREATE_NUM;
}

} // namespace

EndingPanelAddBridgeData* EndingPanelAddBridgeData::create() {
    return engine::createAutoreleased<EndingPanelAddBridgeData>();
}

bool EndingPanelAddBridgeData::init() {
    if (!BaseContentAddBridgeData::init()) {
        return false;
    }
    initTag(data::EndingTag::ENDING_CLASS_PANEL_ADD_DATA);
    return true;
}

float EndingPanelAddBridgeData::getViewSec(int index) {
    return isPanelIndex(index) ? kPanels[static_cast<std::size_t>(index)].viewSec : 0.0f;
}

int EndingPanelAddBridgeData::getWiggleHamster(int index) {
    return isPanelIndex(index) ? kPanels[static_cast<std::size_t>(index)].wiggleHamster
                               : NO_HAMSTER;
}

BaseContentBridgeData* EndingPanelAddBridgeData::addContentBridgeData(BaseContentBridgeData* data,
                                                                      int index) {
    // A record of another type, or null, is handed back untouched and without a log entry.
    auto* bridge = dynamic_cast<EndingPanelBridgeData*>(data);
    if (bridge == nullptr) {
        return data;
    }
    if (!isPanelIndex(index)) {
        engine::log("エンディングのパネルがない %d", index);
        return data;
    }
    // Written only once both checks have passed, so a record is either filled completely or not
    // changed at all.
    bridge->setIndex(index);
    bridge->setLast(index == LAST_INDEX);
    bridge->setViewSec(getViewSec(index));
    return bridge;
}

} // namespace ending
