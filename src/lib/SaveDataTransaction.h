#pragma once

#include "engine/SettingsStore.h"

namespace lib {

// Makes the stored-settings writes of its lifetime one commit: a reward and the record that it
// was paid reach the store together or not at all, so a process killed in between can neither
// pay twice nor lose the payment. Reads see each write at once. Ends with commit() or, at the
// latest, when it goes out of scope.
class SaveDataTransaction {
public:
    SaveDataTransaction() { engine::SettingsStore::instance().beginTransaction(); }
    ~SaveDataTransaction() { commit(); }
    SaveDataTransaction(const SaveDataTransaction&) = delete;
    SaveDataTransaction& operator=(const SaveDataTransaction&) = delete;

    // Whether the writes were saved; only the first call commits.
    bool commit() {
        if (!open_) {
            return saved_;
        }
        open_ = false;
        saved_ = engine::SettingsStore::instance().commitTransaction();
        return saved_;
    }

private:
    bool open_ = true;
    bool saved_ = false;
};

} // namespace lib
