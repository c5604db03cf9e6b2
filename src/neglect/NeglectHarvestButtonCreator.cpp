#include "neglect/NeglectHarvestButtonCreator.h"

#include "data/NeglectTag.h"
#include "neglect/NeglectCloseButton.h"
#include "neglect/NeglectClosePanel.h"
#include "neglect/NeglectReceiveButton.h"

namespace neglect {

NeglectHarvestButtonCreator* NeglectHarvestButtonCreator::create() {
    return engine::createAutoreleased<NeglectHarvestButtonCreator>();
}

bool NeglectHarvestButtonCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_CREATOR_BUTTON);
    return true;
}

Actor* NeglectHarvestButtonCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == data::NeglectTag::NEGLECT_CLASS_PANEL_CLOSE) {
        actor = NeglectClosePanel::create();
    } else if (tag == data::NeglectTag::NEGLECT_CLASS_BUTTON_CLOSE) {
        actor = NeglectCloseButton::create();
    } else if (tag == data::NeglectTag::NEGLECT_CLASS_BUTTON_RECEIVE) {
        actor = NeglectReceiveButton::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace neglect
