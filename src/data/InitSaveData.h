#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

namespace data {

class RestartInitData;

// The game's half of the save-data set-up: first-start values of the game keys and the values
// reset on every launch. An upgrade of a save that holds some of the keys keeps their values,
// brought into range, and sets up only the missing ones.
class InitSaveData : public Actor, public lib::WriteSaveData {
public:
    // Stored version once the game keys are set up: the current layout.
    static constexpr int CURRENT_VERSION = 100;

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
