#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

namespace data {

class RestartInitData;

// The game's half of the save-data set-up: first-start values of the game keys and the values
// reset on every launch.
class InitSaveData : public Actor, public lib::WriteSaveData {
public:
    static InitSaveData* create();
    bool init() override;

    // Runs the version-100 step when version <= 99.
    void updateData(int version);
    void updateVersion100(int version);
    void updateVersion100OnDifficulty();
    // initStartData() then initDebugData().
    void initData();
    void initStartData();
    // The developer preset chosen by ConstData::INIT_DEBUG; writes nothing when it is 0.
    void initDebugData();

    RestartInitData* getRestartInitData() const { return restartInit_; }

private:
    RestartInitData* restartInit_ = nullptr; // child, owned by the node tree
};

} // namespace data
