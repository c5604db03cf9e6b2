/*
 * Puts off a label's first draw to a one-time scheduled call, so a kind chosen with playInitUpdate
 * after init still counts.
 */
#include "base/BaseTextInfo.h"

bool BaseTextInfo::init() {
    if (!Actor::init()) {
        return false;
    }
    addConfirm(CONFIRM_INIT_LABEL);
    schedule(&BaseTextInfo::updateInitLabel);
    return true;
}

void BaseTextInfo::updateInitLabel(float seconds) {
    // A flag raised before this call skips the initial draw.
    if (!isConfirmEnd(CONFIRM_INIT_LABEL)) {
        if (initKind_ == DATA_KIND_NUM) {
            updateInfo(0);
        } else if (initKind_ == DATA_KIND_STRING) {
            updateInfo(std::string("Init"));
        }
        finishConfirm(CONFIRM_INIT_LABEL);
    }
    unschedule(&BaseTextInfo::updateInitLabel);
}
