#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

namespace data {
class InitSaveData;
}

namespace lib {

// Brings the stored data up to the current layout and writes the values that are reset on every
// launch. Made by the boot scene in its first frame, used for the two calls and removed again.
// Handles the framework keys itself and hands the game keys to its child data::InitSaveData.
class InitBaseSaveData : public Actor, public WriteSaveData {
public:
    static InitBaseSaveData* create();
    bool init() override;

    // version: the stored DATAKEY_INT_VERSION (0 when absent).
    void updateData(int version);
    void initData();

    // The framework halves of the two calls above.
    void baseUpdateData(int version);
    void baseInitData();

    data::InitSaveData* getGameInitData() const { return gameInit_; }

private:
    data::InitSaveData* gameInit_ = nullptr; // child, owned by the node tree
};

} // namespace lib
