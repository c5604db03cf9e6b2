/*
 * Carries a player's save between the settings store's own files and one portable save file.
 * Export copies the entries out of the shared store, closes it, and writes them as text through a
 * temporary file. Import runs its checks first, then fills a second store beside the save and
 * swaps the two by renaming. Stores are closed before their files are renamed or deleted, because
 * the helpers here work on file names and know nothing of open stores. A failure prints its reason
 * and returns kExitFailed.
 */
#include "SaveFileCommand.h"

#include "Runner.h"

#include "engine/Ref.h"
#include "engine/SettingsStore.h"
#include "lib/SaveTransfer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace desktop {

namespace {

namespace fs = std::filesystem;

// A save file is a few kilobytes; anything much larger is not one.
constexpr std::uintmax_t kMaxSaveFileBytes = 1 << 20;

// The suffixes SQLite adds to a database's name for its write-ahead log, shared memory and
// rollback journal. They belong to one particular database, so they are deleted and renamed
// together with it.
const char* const kStoreCompanions[] = {"-wal", "-shm", "-journal"};

bool writeWhole(const std::string& file, const std::string& text, std::string& error) {
    const std::string temporary = file + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered text may fail only when it is pushed out, as on a full disk, so the flush must
        // come before the stream is tested.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The block above has closed the stream by now, so the rename acts on a finished file.
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        error = "cannot put " + temporary + " in place of " + file + ": " + ec.message();
        // This call overwrites `ec`, so the message has to be built before it.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

// Errors are dropped and a missing file is not one, so this can be called whether or not a store
// was ever made at `path`.
void removeStoreFiles(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    for (const char* suffix : kStoreCompanions) {
        fs::remove(path + suffix, ec);
    }
}

// Renames a closed store file with whatever companions it left.
bool moveStore(const std::string& from, const std::string& to, std::string& error) {
    // Clears the target first, so that companions of an older store cannot end up beside the file
    // moved in. Whatever was at `to` is gone even if the rename then fails.
    removeStoreFiles(to);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        error = "cannot rename " + from + " to " + to + ": " + ec.message();
        return false;
    }
    for (const char* suffix : kStoreCompanions) {
        if (fs::exists(from + suffix, ec)) {
            fs::rename(from + suffix, to + suffix, ec);
        }
    }
    return true;
}

// Whether `file` is the store file itself (by any path or a hard link) or one of its companions,
// which an export would overwrite with the JSON.
bool isTheSave(const std::string& storePath, const std::string& file) {
    std::error_code ec;
    if (fs::equivalent(storePath, file, ec)) {
        return true;
    }
    // Resolves the part of the path that exists and normalizes the rest, so names can be compared
    // before the files exist: for a store /s/a.db, the target /s/./a.db-wal is still recognised.
    const fs::path target = fs::weakly_canonical(file, ec);
    if (ec) {
        return false;
    }
    for (const char* suffix : kStoreCompanions) {
        if (fs::weakly_canonical(storePath + suffix, ec) == target && !ec) {
            return true;
        }
    }
    return false;
}

} // namespace

int exportSave(const std::string& storePath, const std::string& file,
               const std::string& gameVersion, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_regular_file(storePath, ec)) {
        err << "hamcam: --export-save: there is no save at " << storePath << "\n";
        return kExitFailed;
    }
    if (isTheSave(storePath, file)) {
        err << "hamcam: --export-save: " << file << " is the save itself; name another file\n";
        return kExitFailed;
    }
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.open(storePath);
    // The entries are held in a vector of their own, so the store can be closed before the file is
    // written.
    const std::vector<engine::SettingsStore::Entry> entries = store.entries();
    store.close();
    std::string error;
    if (!writeWhole(file, lib::SaveTransfer::write(entries, gameVersion), error)) {
        err << "hamcam: --export-save: " << error << "\n";
        return kExitFailed;
    }
    err << "hamcam: wrote " << entries.size() << " keys of " << storePath << " to " << file << "\n";
    return kExitOk;
}

int importSave(const std::string& storePath, const std::string& file, std::ostream& err) {
    const auto refuse = [&err, &file](const std::string& why) {
        err << "hamcam: --import-save " << file << ": " << why << "; the save is unchanged\n";
        return kExitFailed;
    };
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        return refuse("cannot read it (" + ec.message() + ")");
    }
    // Checked before the file is read into memory: 1048576 bytes still pass, 1048577 are refused.
    if (size > kMaxSaveFileBytes) {
        return refuse("it is " + std::to_string(size) + " bytes, too large for a save file");
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        return refuse("cannot read it");
    }
    std::vector<lib::SaveTransfer::Value> values;
    std::string error;
    const bool sound = lib::SaveTransfer::read(text.str(), file, values, error);
    // The check knew the foods from the catalogue's keepers, released here.
    engine::AutoreleasePool::drain();
    if (!sound) {
        return refuse(error);
    }

    // The save must be one this process can write: not held by another game, not read-only.
    engine::SettingsStore& live = engine::SettingsStore::instance();
    // Noted before the store is opened, since opening may create the file. It decides later
    // whether there is a save to clean around, keep or put back.
    const bool existed = fs::exists(storePath, ec);
    const bool writable = live.open(storePath) && !live.path().empty();
    live.close();
    if (!writable) {
        // Only files that the attempt itself may have made are deleted; a save that was there
        // before stays.
        if (!existed) {
            removeStoreFiles(storePath);
        }
        return refuse("the save at " + storePath +
                      " cannot be written now (another game may have it open; see the log)");
    }

    // Lies in the save's own folder, so the final rename does not have to cross file systems.
    const std::string incoming = storePath + ".import";
    // Leftovers of an interrupted import would otherwise mix with the new values.
    removeStoreFiles(incoming);
    {
        engine::SettingsStore fresh;
        if (!fresh.open(incoming) || fresh.path().empty()) {
            removeStoreFiles(incoming);
            return refuse("cannot make " + incoming);
        }
        if (!lib::SaveTransfer::store(values, fresh)) {
            fresh.close();
            removeStoreFiles(incoming);
            return refuse("cannot write " + incoming + " (see the log)");
        }
        fresh.close();
    }
    // The one-owner lock of the scratch store has no use under the save's name.
    fs::remove(incoming + ".lock", ec);
    const std::string kept = storePath + ".before-import";
    // If this rename fails, the save still has its own name and only the scratch store is
    // discarded.
    if (existed && !moveStore(storePath, kept, error)) {
        removeStoreFiles(incoming);
        return refuse(error);
    }
    // With no earlier save, the write test may have left a store under this name; moveStore clears
    // it before the rename.
    if (!moveStore(incoming, storePath, error)) {
        // Put the earlier save back where it was.
        std::string ignored;
        if (existed) {
            moveStore(kept, storePath, ignored);
        }
        return refuse(error);
    }
    err << "hamcam: the save at " << storePath << " now holds the " << values.size() << " keys of "
        << file;
    if (existed) {
        err << "; the earlier save is kept as " << kept;
    }
    err << "\n";
    return kExitOk;
}

} // namespace desktop
