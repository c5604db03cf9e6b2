#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The player's persistent key-value settings: one flat namespace of string keys, each holding an
// int, a float, a bool or a string.
//
// Reads come from an in-memory copy and never touch the disk. A set that changes a value shows in
// reads at once and is queued; commit() writes every queued set in one SQLite transaction
// (write-ahead log, full sync), so a burst of sets costs one disk sync instead of one each. The
// director commits at the end of every frame, and the app's host commits when the app goes to the
// background and when it shuts down; close(), the destructor and, for the process-wide store, the
// end of the process commit too. What is promised:
// - a set is durable once commit() has returned true after it: for the game, once the frame in
//   which it was made (or, between frames, the next frame) has ended; a kill -9 before that loses
//   the sets not yet committed only, never a part of one commit (a commit is all or nothing) and
//   never an earlier commit's;
// - a set of the value already stored (same type, same bits) queues nothing; a set of an absent
//   key always does, also of the type's zero; a key set and set back before the commit writes
//   nothing;
// - when the file refuses a commit (a full disk, a quota, an I/O error), nothing is taken back:
//   its sets stay the current values and stay queued, and every later commit carries them again
//   together with its own sets in one transaction until one is taken. A value read from the file
//   never replaces a newer one in memory, so what the game keeps in step (points spent and
//   experience gained) stays in step, in memory and later on disk. The file keeps its last
//   committed state meanwhile, whole. One log line starts a run of refused commits and one ends
//   it; savingFails() tells a notice while it lasts.
//
// Absent keys read as the type's zero (0, 0.0f, false, "") and reading never creates a key.
//
// Reading a key with another type than the one stored converts:
// - to int: a float is truncated toward zero and saturated to the int range (NaN gives 0); a bool
//   gives 0 or 1; a string holding a number gives that number (truncated), "true" gives 1,
//   any other string 0;
// - to float: an int or bool is converted to its number; a string as for int, without truncation;
// - to bool: a number is true when nonzero; a string is true when it is "true" or a nonzero
//   number;
// - to string: the value's text as entries() shows it.
//
// Entry texts: ints in decimal, floats in the shortest text that reads back to the same float
// ("0.1", "-0", "inf", "nan"), bools as "true"/"false", strings as they are.
//
// A store file that cannot be used (not a database, damaged, a directory, a database of another
// kind) is renamed to path + ".corrupt" (".corrupt.1", ".corrupt.2", ... when that exists) with
// one log line naming both paths, and a fresh store is made in its place. Failures that may pass
// (the file locked by another process, a full disk, an I/O error, no permission, a read-only file,
// no memory) leave the file where it is: the store plays on a copy of what the file holds, read
// read-only if it can be, in memory for this run with one log line, and the next open tries the
// real file again.
//
// One process at a time: a store file open in another process (or another SettingsStore) is not
// written; the second opener plays on a copy of its settings in memory and says which process
// has it. The lock is taken on the file itself (flock on a descriptor of its own), so every path
// that reaches the same file finds the owner: a symbolic link, a hard link, a relative path. A
// file that cannot be locked is not written either. The lock goes with the process, so a crash
// never leaves the save locked.
//
// One thread only: the store is not synchronised.
class SettingsStore {
public:
    enum class Type { Int, Float, Bool, String };
    // Why this run plays on a copy in memory that is not kept (None: the settings are kept, or no
    // file was asked for).
    enum class CopyReason {
        None,
        InUse,        // another game (process or store) has the file
        CannotLock,   // the file cannot be opened or locked to make sure of that
        ReadOnly,     // the file or its folder cannot be written
        DiskFull,     // no room to open it for writing
        NoPermission, // the file or its folder may not be opened
        Other,
    };
    struct Entry {
        std::string key;
        Type type;
        std::string value;

        bool operator==(const Entry&) const = default;
    };

    // The process-wide store, created on first use and never destroyed. Until open() is called it
    // keeps its settings in an in-memory database, silently.
    static SettingsStore& instance();

    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Closes any open store, then opens or creates the store file at path and loads it. A file that
    // cannot be used is moved aside (see above) and the store starts from defaults. Returns false
    // only when no store file can be made at path; the store then keeps working in memory.
    bool open(const std::string& path);
    // Commits, checkpoints and closes the file; afterwards the store is empty and in memory again.
    void close();
    // The open store file, or "" while the settings are held in memory only.
    const std::string& path() const;

    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    bool getBool(const std::string& key) const;
    std::string getString(const std::string& key) const;
    bool has(const std::string& key) const;

    void setInt(const std::string& key, int value);
    // Whole numbers are kept in 64 bits: a time in seconds stays exact past 2038. getInt of a
    // value beyond the int range saturates; getInt64 reads it whole.
    void setInt64(const std::string& key, std::int64_t value);
    std::int64_t getInt64(const std::string& key) const;
    void setFloat(const std::string& key, float value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);

    // Writes every set queued since the last commit that was taken, in one durable transaction.
    // True when there was nothing to write or the file took it all; false when the file refused
    // it: the sets stay current and queued for the next commit (see above). Costs one disk sync
    // when something was queued, nothing otherwise.
    bool commit();
    // True while sets wait for the next commit.
    bool hasUncommitted() const;
    // True from a commit the file refused until one is taken again.
    bool savingFails() const;
    // The keys whose values wait in memory for a commit, sorted.
    std::vector<std::string> uncommittedKeys() const;
    // Why open() left this run on a copy that will not be kept, and the detail the log gave.
    CopyReason copyReason() const;
    const std::string& copyDetail() const;

    // Folds the write-ahead log into the main file once the log holds 64 pages (256 KB) or more,
    // and does nothing otherwise, so calling it every frame is cheap. It commits nothing: queued
    // sets go with the next commit(), so a flush in the middle of a frame costs no extra sync.
    // close() commits and folds the whole log.
    void flush();

    // Every stored key, sorted by key.
    std::vector<Entry> entries() const;
    // Sets that changed a value since open(), queued or committed.
    std::uint64_t commitCount() const;
    // Durable transactions (disk syncs of the store's own writes) since open().
    std::uint64_t syncCount() const;
    // Runs SQLite's full integrity check on the open store; true when it reports no problem.
    bool integrityOk() const;

    // Groups the sets made until commitTransaction(): commits (the frame's end included) wait
    // for it, so the group reaches the file in one commit with whatever else is queued, all or
    // nothing. A begin inside a group joins it; only the outermost commitTransaction() commits.
    // When the file refuses that commit it answers false, and the group stays whole in memory
    // and queued, to be carried by a later commit in one piece.
    void beginTransaction();
    bool commitTransaction();

    static const char* typeName(Type type);

private:
    // After a failure that may pass (a full disk, no permission, a lock): the settings the file
    // holds, if it can still be read, in memory for this run; the file is not touched.
    void openCopyInMemory(const std::string& file, const std::string& readFrom,
                          const std::string& why, CopyReason reason);

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
