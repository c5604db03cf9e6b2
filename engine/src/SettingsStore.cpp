#include "engine/SettingsStore.h"

#include "SettingsStoreDatabase.h"
#include "SettingsStoreValue.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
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

// Holds the store for this process: an exclusive lock on path + ".lock", which the kernel drops
// with the process, so a crash never leaves the save locked. The file names the holder's pid.
class ProcessLock {
public:
    ProcessLock() = default;
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;
    ~ProcessLock() { release(); }

    enum class Result { Held, InUse, Unavailable };

    // InUse sets holder to the pid written by the process that has the store (0 if unknown).
    Result acquire(const std::string& storePath, long& holder) {
        release();
        holder = 0;
        const std::string lockPath = storePath + ".lock";
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            // A folder that cannot take the lock cannot take the store's writes either; opening
            // the store reports that on its own.
            return Result::Unavailable;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            char text[32] = {};
            const ssize_t n = pread(fd, text, sizeof text - 1, 0);
            holder = n > 0 ? std::strtol(text, nullptr, 10) : 0;
            ::close(fd);
            return errno == EWOULDBLOCK || holder != 0 ? Result::InUse : Result::Unavailable;
        }
        const std::string pid = std::to_string(static_cast<long>(getpid())) + "\n";
        if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) < 0) {
            // The lock holds without the note; only the message to a second process is poorer.
        }
        fd_ = fd;
        return Result::Held;
    }
    void release() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_ = -1;
};

} // namespace

struct SettingsStore::State {
    std::unordered_map<std::string, Value> values;
    // Keys set since the last commit, each with what it held before (nullopt: it was absent), so
    // that a commit the file refuses can put the reads back to what the file holds.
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

    bool commit() {
        if (pending.empty() || groupDepth > 0) {
            return true;
        }
        std::vector<SettingsStoreDatabase::Row> rows;
        rows.reserve(pending.size());
        for (const auto& [key, before] : pending) {
            const Value& now = values.at(key);
            // Set and set back before the commit: the file already holds it.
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
            return true;
        }
        // The whole group is dropped: each key reads again as the file has it.
        std::string keys;
        for (const SettingsStoreDatabase::Row& row : rows) {
            keys += (keys.empty() ? "\"" : ", \"") + row.key + "\"";
        }
        log("settings store %s: could not save %s (%s); %s its previous value",
            path.empty() ? "(memory)" : path.c_str(), keys.c_str(),
            database == nullptr ? "no database" : error.c_str(),
            rows.size() == 1 ? "it keeps" : "each keeps");
        for (auto& [key, before] : pending) {
            if (before) {
                values[key] = std::move(*before);
            } else {
                values.erase(key);
            }
        }
        commits -= pendingSets;
        pendingSets = 0;
        pending.clear();
        return false;
    }
};

SettingsStore& SettingsStore::instance() {
    // Never destroyed, so that code running during exit can still read and write; the file needs
    // no closing, since every commit is safe once made.
    static SettingsStore* const store = [] {
        auto* made = new SettingsStore;
        // A run that ends without closing the store still saves its last frame's writes.
        std::atexit([] { instance().commit(); });
        return made;
    }();
    return *store;
}

SettingsStore::SettingsStore() : state_(std::make_unique<State>()) {}

SettingsStore::~SettingsStore() {
    commit();
}

bool SettingsStore::open(const std::string& file) {
    close();
    if (file.empty()) {
        log("settings store: no file name given; keeping settings in memory for this run");
        state_->startInMemory();
        return false;
    }
    // Two processes on one save would each write what they hold over the other's progress.
    long holder = 0;
    if (state_->lock.acquire(file, holder) == ProcessLock::Result::InUse) {
        openCopyInMemory(file, holder != 0 ? "in use by process " + std::to_string(holder)
                                           : std::string("in use by another process"));
        return false;
    }
    auto result = SettingsStoreDatabase::open(file);
    if (result.failure == SettingsStoreDatabase::Failure::Unusable && pathExists(file)) {
        std::string aside;
        std::string moveError;
        if (moveAside(file, aside, moveError)) {
            log("settings store %s cannot be used (%s); moved it to %s and started from defaults",
                file.c_str(), result.error.c_str(), aside.c_str());
            result = SettingsStoreDatabase::open(file);
        } else {
            log("settings store %s cannot be used (%s) and cannot be moved to %s (%s)",
                file.c_str(), result.error.c_str(), aside.c_str(), moveError.c_str());
        }
    }
    if (!result.database) {
        openCopyInMemory(file, result.error);
        return false;
    }
    state_->adopt(result, file);
    return true;
}

void SettingsStore::openCopyInMemory(const std::string& file, const std::string& why) {
    state_->startInMemory();
    std::string readError;
    auto copy = pathExists(file) ? SettingsStoreDatabase::readOnly(file, readError)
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
    commit();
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
