#include "neglect/NeglectHarvestCreator.h"

#include "data/NeglectTag.h"
#include "neglect/NeglectHarvestContentNum.h"
#include "neglect/NeglectHarvestContentPoint.h"
#include "neglect/NeglectLabelAllPoint.h"

namespace neglect {

NeglectHarvestCreator* NeglectHarvestCreator::create() {
    return engine::createAutoreleased<NeglectHarvestCreator>();
}

bool NeglectHarvestCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_CREATOR);
    return true;
}

Actor* NeglectHarvestCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == data::NeglectTag::NEGLECT_CLASS_LABEL_ALLPOINT) {
        actor = NeglectLabelAllPoint::create();
    } else if (tag == data::NeglectTag::NEGLECT_CLASS_LABEL_POINT) {
        actor = NeglectHarvestContentPoint::create();
    } else if (tag == data::NeglectTag::NEGLECT_CLASS_LABEL_NUM) {
        actor = NeglectHarvestContentNum::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace neglect
