/*
 * Calls initData with the current step once a frame until it answers true, then finishes the load
 * confirm, sets the load flag and unschedules itself. The step stays the same unless addInitCount
 * is called.
 */
#include "base/BaseDataAccessor.h"

#include "data/CommonAttribute.h"
#include "data/CommonConstData.h"

bool BaseDataAccessor::init() {
    if (!Actor::init()) {
        return false;
    }
    initAttribute(data::CommonAttribute::ATTR_ACTOR_LOAD);
    addConfirm(data::CommonConstData::CONFIRM_LOAD);
    schedule(&BaseDataAccessor::updateGame);
    return true;
}

void BaseDataAccessor::updateGame(float seconds) {
    if (!isConfirmEnd(data::CommonConstData::CONFIRM_LOAD) && initData(step_)) {
        finishConfirm(data::CommonConstData::CONFIRM_LOAD);
        loadEnd_ = true;
    }
    if (loadEnd_) {
        unschedule(&BaseDataAccessor::updateGame);
    }
}
