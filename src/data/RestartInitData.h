#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

namespace data {

// Values to reset when the game's progress is restarted. Nothing is reset yet: the hook is
// called by the version-100 step so that a later restart feature has one place to fill in.
class RestartInitData : public Actor, public lib::WriteSaveData {
public:
    static RestartInitData* create();
    bool init() override;

    void initRestartData();
};

} // namespace data
