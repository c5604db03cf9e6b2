#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

#include "engine/SettingsStore.h"

#include <string>
#include <vector>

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

    // version: the stored DATAKEY_INT_VERSION (0 when absent). A version that is not a whole
    // number of 0 or more is read as the oldest. Before an upgrade touches a save that holds
    // anything, the save is copied beside its file (see keepCopyOfSave) and the upgrade keeps
    // every value it finds, brought into range.
    void updateData(int version);
    void initData();

    // The framework halves of the two calls above.
    void baseUpdateData(int version);
    void baseInitData();

    data::InitSaveData* getGameInitData() const { return gameInit_; }

    // Writes `held` (the save's entries) into a new store file beside the save's, path +
    // ".before-upgrade" (".before-upgrade.1", ... when that exists), with a log line naming it.
    // The copy's path, or "" (after a log line) when the save lives in memory only or the copy
    // cannot be written.
    static std::string keepCopyOfSave(const std::vector<engine::SettingsStore::Entry>& held);

private:
    data::InitSaveData* gameInit_ = nullptr; // child, owned by the node tree
};

} // namespace lib
