#include "engine/SettingsStore.h"

#include "SettingsStoreDatabase.h"
#include "SettingsStoreValue.h"
#include "engine/Log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <unordered_map>

namespace engine {

using settings::SettingsStoreDatabase;
using settings::Value;

namespace {

// 256 KB of log with the default page size.
constexpr int kFlushPages = 64;

bool pathExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Renames an unusable store file, with its write-ahead log and rollback journal, to the first free
// name of path.corrupt, path.corrupt.1, ... so that it can be looked at later and never replays
// into the fresh store made in its place.
bool moveAside(const std::string& path, std::string& aside, std::string& error) {
    for (int n = 0;; ++n) {
        aside = path + ".corrupt" + (n == 0 ? std::string() : "." + std::to_string(n));
        if (!pathExists(aside) && !pathExists(aside + "-wal")) {
            break;
        }
    }
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        if (pathExists(path + suffix)) {
            std::filesystem::rename(path + suffix, aside + suffix, ec);
            if (ec) {
                std::filesystem::remove(path + suffix, ec);
            }
        }
    }
    std::filesystem::remove(path + "-shm", ec);
    return true;
}

// The process holding an flock on the file (dev, ino), from the kernel's table of locks; 0 when
// it cannot be told.
long flockHolder(dev_t device, ino_t inode) {
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream in(line);
        std::string number, kind, mode, access, where;
        long pid = 0;
        if (!(in >> number >> kind) || kind == "->" || kind != "FLOCK" ||
            !(in >> mode >> access >> pid >> where)) {
            continue;
        }
        unsigned major = 0, minor = 0;
        unsigned long long ino = 0;
        if (std::sscanf(where.c_str(), "%x:%x:%llu", &major, &minor, &ino) == 3 &&
            major == major(device) && minor == minor(device) && ino == inode) {
            return pid;
        }
    }
    return 0;
}

// A path by which process pid has the file (dev, ino) open, from its open descriptors, or "". A
// second game reads its copy through the owner's own name: a hard link has a write-ahead log of
// its own, and only the owner's holds its latest commits.
std::string openPathOf(long pid, dev_t device, ino_t inode) {
    std::error_code ec;
    const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : std::filesystem::directory_iterator(fds, ec)) {
        struct stat seen {};
        if (::stat(entry.path().c_str(), &seen) != 0 || seen.st_dev != device ||
            seen.st_ino != inode) {
            continue;
        }
        std::string name = std::filesystem::read_symlink(entry.path(), ec).string();
        if (!ec && !name.empty() && name.front() == '/' &&
            name.find(" (deleted)") == std::string::npos) {
            return name;
        }
    }
    return {};
}

// Holds the store for this process: an exclusive flock on a descriptor of the store file itself.
// Measured against the other ways to lock it: a POSIX (fcntl) lock is per process and goes
// with any close of the file, which SQLite does as it opens and closes connections; SQLite's
// exclusive locking mode keeps a second game from reading even a copy, but for the main file
// without its log; an flock belongs to its own descriptor, stays through SQLite's closes and is
// seen through every name of the file. The kernel drops it with the process, so a crash never
// leaves the save locked.
class ProcessLock {
public:
    ProcessLock() { locks().push_back(this); }
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;
    ~ProcessLock() {
        release();
        locks().erase(std::find(locks().begin(), locks().end(), this));
    }

    enum class Result { Held, InUse, Unavailable };

    // InUse sets holder to the process that has the store (0 if unknown) and holderPath to the
    // name it has it by ("" if unknown); Unavailable sets error.
    Result acquire(const std::string& storePath, long& holder, std::string& holderPath,
                   std::string& error) {
        release();
        holder = 0;
        holderPath.clear();
        // Another store of this process is told without a descriptor of its own: closing one of
        // a file SQLite has open drops every POSIX lock SQLite holds on it.
        struct stat seen {};
        if (::stat(storePath.c_str(), &seen) == 0) {
            if (const ProcessLock* owner = heldHere(seen.st_dev, seen.st_ino)) {
                holder = static_cast<long>(getpid());
                holderPath = owner->path_;
                return Result::InUse;
            }
        }
        // Read-only is enough for flock, and leaves a read-only file to SQLite to report.
        int fd = ::open(storePath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(storePath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
        }
        if (fd < 0) {
            errorNumber_ = errno;
            error = std::strerror(errorNumber_);
            return Result::Unavailable;
        }
        if (::fstat(fd, &seen) != 0) {
            errorNumber_ = errno;
            error = std::strerror(errorNumber_);
            ::close(fd);
            return Result::Unavailable;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            ::close(fd);
            if (why != EWOULDBLOCK) {
                errorNumber_ = why;
                error = std::strerror(why);
                return Result::Unavailable;
            }
            holder = flockHolder(seen.st_dev, seen.st_ino);
            holderPath = holder != 0 ? openPathOf(holder, seen.st_dev, seen.st_ino) : std::string();
            return Result::InUse;
        }
        fd_ = fd;
        device_ = seen.st_dev;
        inode_ = seen.st_ino;
        path_ = storePath;
        return Result::Held;
    }
    void release() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    // The errno of the last Unavailable.
    int errorNumber() const { return errorNumber_; }

private:
    // Every lock object of this process.
    static std::vector<const ProcessLock*>& locks() {
        static std::vector<const ProcessLock*> all;
        return all;
    }
    static const ProcessLock* heldHere(dev_t device, ino_t inode) {
        for (const ProcessLock* lock : locks()) {
            if (lock->fd_ >= 0 && lock->device_ == device && lock->inode_ == inode) {
                return lock;
            }
        }
        return nullptr;
    }

    int fd_ = -1;
    int errorNumber_ = 0;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::string path_;
};

} // namespace

struct SettingsStore::State {
    std::unordered_map<std::string, Value> values;
    // Keys set since the last commit the file took, each with what the file holds for it
    // (nullopt: absent), so that a key set and set back needs no write.
    std::unordered_map<std::string, std::optional<Value>> pending;
    ProcessLock lock;
    std::unique_ptr<SettingsStoreDatabase> database;
    std::string path;
    std::uint64_t commits = 0;
    std::uint64_t syncs = 0;
    // Sets counted in `commits` that wait for the next commit.
    std::uint64_t pendingSets = 0;
    // Nesting depth of beginTransaction(): while above 0, commits wait for the outermost
    // commitTransaction(), so that a group is never split across two commits.
    int groupDepth = 0;
    // Commits the file has refused since the last one it took.
    std::uint64_t refusedCommits = 0;
    CopyReason copyReason = CopyReason::None;
    std::string copyDetail;

    const Value* find(const std::string& key) const {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    void reset() {
        database.reset();
        lock.release();
        values.clear();
        pending.clear();
        path.clear();
        commits = 0;
        syncs = 0;
        pendingSets = 0;
        groupDepth = 0;
        refusedCommits = 0;
        copyReason = CopyReason::None;
        copyDetail.clear();
    }

    // Takes over an opened database and its rows. Rows this build cannot read stay in the file
    // untouched (a later set replaces them) but are not offered to readers.
    void adopt(SettingsStoreDatabase::OpenResult& result, const std::string& file) {
        database = std::move(result.database);
        path = file;
        values.reserve(result.rows.size());
        for (SettingsStoreDatabase::Row& row : result.rows) {
            const auto type = settings::typeFromName(row.type);
            auto value = type ? settings::fromText(*type, row.value) : std::nullopt;
            if (!value) {
                log("settings store %s: ignoring key \"%s\" whose %s value cannot be read",
                    file.c_str(), row.key.c_str(), row.type.c_str());
                continue;
            }
            values.emplace(std::move(row.key), std::move(*value));
        }
    }

    void startInMemory() {
        reset();
        auto result = SettingsStoreDatabase::openInMemory();
        database = std::move(result.database);
    }

    void set(const std::string& key, Value value) {
        const auto it = values.find(key);
        if (it != values.end() && settings::sameValue(it->second, value)) {
            return;
        }
        if (!database) {
            startInMemory();
        }
        // Only the first set of a key before a commit remembers what the file holds.
        pending.try_emplace(key,
                            it != values.end() ? std::optional<Value>(it->second) : std::nullopt);
        ++commits;
        ++pendingSets;
        if (it != values.end()) {
            it->second = std::move(value);
        } else {
            values.emplace(key, std::move(value));
        }
    }

    std::string where() const { return path.empty() ? std::string("(memory)") : path; }

    std::vector<std::string> pendingKeys() const {
        std::vector<std::string> keys;
        keys.reserve(pending.size());
        for (const auto& [key, before] : pending) {
            const Value& now = values.at(key);
            if (!before || !settings::sameValue(*before, now)) {
                keys.push_back(key);
            }
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    static std::string quoted(const std::vector<std::string>& keys) {
        std::string text;
        for (const std::string& key : keys) {
            text += (text.empty() ? "\"" : ", \"") + key + "\"";
        }
        return text;
    }

    bool commit() {
        if (pending.empty() || groupDepth > 0) {
            return true;
        }
        std::vector<SettingsStoreDatabase::Row> rows;
        rows.reserve(pending.size());
        for (const auto& [key, before] : pending) {
            const Value& now = values.at(key);
            // Set and set back since the last commit taken: the file already holds it.
            if (before && settings::sameValue(*before, now)) {
                continue;
            }
            rows.push_back({key, typeName(settings::typeOf(now)), settings::toText(now)});
        }
        std::string error;
        if (rows.empty() || (database != nullptr && database->putAll(rows, error))) {
            syncs += rows.empty() ? 0 : 1;
            pending.clear();
            pendingSets = 0;
            if (refusedCommits > 0) {
                log("settings store %s: saved again after %llu refused commits; every setting "
                    "held in memory meanwhile is in the file now",
                    where().c_str(), static_cast<unsigned long long>(refusedCommits));
                refusedCommits = 0;
            }
            return true;
        }
        // Nothing is taken back: the screens go on from these values, and a value read back
        // from the file would put them out of step with what the screens hold.
        if (refusedCommits++ == 0) {
            log("settings store %s: could not save %s (%s); %s kept in play and tried again with "
                "every commit until the file takes it",
                where().c_str(), quoted(pendingKeys()).c_str(),
                database == nullptr ? "no database" : error.c_str(),
                rows.size() == 1 ? "it is" : "they are");
        }
        return false;
    }

    // At the end of the run: what a refused commit left unsaved.
    void reportUnsaved() {
        if (refusedCommits == 0 || pending.empty()) {
            return;
        }
        const std::vector<std::string> keys = pendingKeys();
        log("settings store %s: the file still refuses writes; not saved: %s. The file keeps "
            "what its last saved commit held",
            where().c_str(), quoted(keys).c_str());
    }
};

SettingsStore& SettingsStore::instance() {
    // Never destroyed, so that code running during exit can still read and write; the file needs
    // no closing, since every commit is safe once made.
    static SettingsStore* const store = [] {
        auto* made = new SettingsStore;
        // A run that ends without closing the store still saves its last frame's writes.
        std::atexit([] {
            if (!instance().commit()) {
                instance().state_->reportUnsaved();
            }
        });
        return made;
    }();
    return *store;
}

SettingsStore::SettingsStore() : state_(std::make_unique<State>()) {}

SettingsStore::~SettingsStore() {
    close();
}

namespace {

// An I/O error is a full disk more often than not: SQLite reports a log or index file it could
// not grow as one.
bool folderFull(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    struct statvfs space {};
    return ::statvfs(folder.empty() ? "." : folder.c_str(), &space) == 0 && space.f_bavail == 0;
}

SettingsStore::CopyReason reasonOf(int code, const std::string& file) {
    if (code == SQLITE_IOERR && folderFull(file)) {
        return SettingsStore::CopyReason::DiskFull;
    }
    switch (code) {
    case SQLITE_FULL:
        return SettingsStore::CopyReason::DiskFull;
    case SQLITE_READONLY:
        return SettingsStore::CopyReason::ReadOnly;
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return SettingsStore::CopyReason::NoPermission;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SettingsStore::CopyReason::InUse;
    default:
        return SettingsStore::CopyReason::Other;
    }
}

} // namespace

bool SettingsStore::open(const std::string& file) {
    close();
    if (file.empty()) {
        log("settings store: no file name given; keeping settings in memory for this run");
        state_->startInMemory();
        return false;
    }
    // Two games on one save would each write what they hold over the other's progress.
    const auto lock = [this, &file]() {
        long holder = 0;
        std::string holderPath;
        std::string error;
        switch (state_->lock.acquire(file, holder, holderPath, error)) {
        case ProcessLock::Result::Held:
            return true;
        case ProcessLock::Result::InUse:
            openCopyInMemory(file, holderPath.empty() ? file : holderPath,
                             holder != 0 ? "in use by process " + std::to_string(holder)
                                         : std::string("in use by another process"),
                             CopyReason::InUse);
            return false;
        case ProcessLock::Result::Unavailable:
            openCopyInMemory(file, file, "cannot be locked: " + error,
                             state_->lock.errorNumber() == EACCES ||
                                     state_->lock.errorNumber() == EPERM
                                 ? CopyReason::NoPermission
                                 : CopyReason::CannotLock);
            return false;
        }
        return false;
    };
    if (!lock()) {
        return false;
    }
    auto result = SettingsStoreDatabase::open(file);
    if (result.failure == SettingsStoreDatabase::Failure::Unusable && pathExists(file)) {
        std::string aside;
        std::string moveError;
        // The lock goes with the file moved aside; the fresh one in its place needs its own.
        state_->lock.release();
        if (moveAside(file, aside, moveError)) {
            log("settings store %s cannot be used (%s); moved it to %s and started from defaults",
                file.c_str(), result.error.c_str(), aside.c_str());
            if (!lock()) {
                return false;
            }
            result = SettingsStoreDatabase::open(file);
        } else {
            log("settings store %s cannot be used (%s) and cannot be moved to %s (%s)",
                file.c_str(), result.error.c_str(), aside.c_str(), moveError.c_str());
        }
    }
    if (!result.database) {
        openCopyInMemory(file, file, result.error, reasonOf(result.code, file));
        return false;
    }
    state_->adopt(result, file);
    return true;
}

void SettingsStore::openCopyInMemory(const std::string& file, const std::string& readFrom,
                                     const std::string& why, CopyReason reason) {
    state_->startInMemory();
    state_->copyReason = reason;
    state_->copyDetail = why;
    std::string readError;
    auto copy = pathExists(readFrom) ? SettingsStoreDatabase::readOnly(readFrom, readError)
                                     : std::vector<SettingsStoreDatabase::Row>{};
    std::string putError;
    if (!copy.empty() && state_->database && state_->database->putAll(copy, putError)) {
        SettingsStoreDatabase::OpenResult result;
        result.database = std::move(state_->database);
        result.rows = std::move(copy);
        state_->adopt(result, std::string());
        log("settings store %s cannot be opened for writing (%s); playing on a copy of its %zu "
            "settings in memory, nothing is saved this run, the file is left as it is",
            file.c_str(), why.c_str(), result.rows.size());
        return;
    }
    log("settings store %s cannot be opened (%s); keeping settings in memory for this run, the "
        "file is left as it is",
        file.c_str(), why.c_str());
}

void SettingsStore::close() {
    if (!commit()) {
        state_->reportUnsaved();
    }
    // Closing the last connection checkpoints the log into the main file and removes it.
    state_->reset();
}

const std::string& SettingsStore::path() const {
    return state_->path;
}

int SettingsStore::getInt(const std::string& key) const {
    const Value* value = state_->find(key);
    return value != nullptr ? settings::asInt(*value) : 0;
}

float SettingsStore::getFloat(const std::string& key) const {
    const Value* value = state_->find(key);
    return value != nullptr ? settings::asFloat(*value) : 0.0f;
}

bool SettingsStore::getBool(const std::string& key) const {
    const Value* value = state_->find(key);
    return value != nullptr && settings::asBool(*value);
}

std::string SettingsStore::getString(const std::string& key) const {
    const Value* value = state_->find(key);
    return value != nullptr ? settings::asString(*value) : std::string();
}

bool SettingsStore::has(const std::string& key) const {
    return state_->find(key) != nullptr;
}

void SettingsStore::setInt(const std::string& key, int value) {
    state_->set(key, Value(std::int64_t{value}));
}

void SettingsStore::setInt64(const std::string& key, std::int64_t value) {
    state_->set(key, Value(value));
}

std::int64_t SettingsStore::getInt64(const std::string& key) const {
    const Value* value = state_->find(key);
    return value != nullptr ? settings::asInt64(*value) : 0;
}

void SettingsStore::setFloat(const std::string& key, float value) {
    state_->set(key, Value(value));
}

void SettingsStore::setBool(const std::string& key, bool value) {
    state_->set(key, Value(value));
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    state_->set(key, Value(value));
}

void SettingsStore::beginTransaction() {
    ++state_->groupDepth;
}

bool SettingsStore::commitTransaction() {
    if (state_->groupDepth == 0) {
        return true;
    }
    if (--state_->groupDepth > 0) {
        return true;
    }
    return state_->commit();
}

bool SettingsStore::commit() {
    return state_->commit();
}

bool SettingsStore::hasUncommitted() const {
    return !state_->pending.empty();
}

bool SettingsStore::savingFails() const {
    return state_->refusedCommits > 0;
}

std::vector<std::string> SettingsStore::uncommittedKeys() const {
    return state_->pendingKeys();
}

SettingsStore::CopyReason SettingsStore::copyReason() const {
    return state_->copyReason;
}

const std::string& SettingsStore::copyDetail() const {
    return state_->copyDetail;
}

std::uint64_t SettingsStore::syncCount() const {
    return state_->syncs;
}

void SettingsStore::flush() {
    // Folding the log costs two syncs of its own, so it is done only once the log has grown
    // enough to be worth keeping short.
    if (!state_->database || state_->database->uncheckpointedPages() < kFlushPages) {
        return;
    }
    std::string error;
    if (!state_->database->checkpoint(error)) {
        log("settings store %s: checkpoint failed (%s)", state_->path.c_str(), error.c_str());
    }
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
    std::vector<Entry> out;
    out.reserve(state_->values.size());
    for (const auto& [key, value] : state_->values) {
        out.push_back({key, settings::typeOf(value), settings::toText(value)});
    }
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return out;
}

std::uint64_t SettingsStore::commitCount() const {
    return state_->commits;
}

bool SettingsStore::integrityOk() const {
    return !state_->database || state_->database->integrityOk();
}

const char* SettingsStore::typeName(Type type) {
    switch (type) {
    case Type::Int:
        return "int";
    case Type::Float:
        return "float";
    case Type::Bool:
        return "bool";
    case Type::String:
        return "string";
    }
    return "unknown";
}

} // namespace engine
