#pragma once

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::settings {

// The SQLite file behind the settings store: one table of (key, type name, value text) rows in
// write-ahead-log mode with full sync, so that a commit that has returned survives a crash of the
// process. Statements are prepared once and take bound parameters only.
class SettingsStoreDatabase {
public:
    struct Row {
        std::string key;
        std::string type;
        std::string value;
    };

    enum class Failure {
        None,
        // The file is there but cannot serve as a store: not a database, damaged, a directory, a
        // database of another kind, not writable.
        Unusable,
        // Worth trying again later: locked by another process, disk full, out of memory.
        Transient,
    };

    struct OpenResult {
        std::unique_ptr<SettingsStoreDatabase> database;
        std::vector<Row> rows;
        Failure failure = Failure::None;
        // SQLite's primary result code of the failure (SQLITE_FULL, SQLITE_READONLY, ...).
        int code = 0;
        std::string error;
    };

    // Opens or creates the store file and reads every row.
    static OpenResult open(const std::string& path);
    // A private in-memory store, for running without a file.
    static OpenResult openInMemory();
    // Every row of the store file at path, opened read-only and changing nothing; empty, with
    // error set, when even that fails.
    static std::vector<Row> readOnly(const std::string& path, std::string& error);

    ~SettingsStoreDatabase();
    SettingsStoreDatabase(const SettingsStoreDatabase&) = delete;
    SettingsStoreDatabase& operator=(const SettingsStoreDatabase&) = delete;

    // Inserts or replaces one row in its own transaction; on failure error says why.
    bool put(const std::string& key, const char* type, const std::string& value,
             std::string& error);
    // Inserts every row in one transaction.
    bool putAll(const std::vector<Row>& rows, std::string& error);
    // Passive checkpoint of the write-ahead log into the main file.
    bool checkpoint(std::string& error);
    // Pages committed to the write-ahead log and not yet copied into the main file.
    int uncheckpointedPages() const { return uncheckpointedPages_; }
    bool integrityOk();
    // An explicit transaction that later puts join, and its end; rollback is also safe when
    // SQLite has already ended the transaction after a failed put.
    bool begin(std::string& error);
    bool commit(std::string& error);
    void rollback();

private:
    explicit SettingsStoreDatabase(sqlite3* db) : db_(db) {}
    static OpenResult openWith(const std::string& name, int flags);
    static bool readOnlyWith(const std::string& name, int flags, std::vector<Row>& rows,
                             std::string& error);
    bool prepare(std::string& error);
    bool readRows(std::vector<Row>& rows, std::string& error);

    static int afterCommit(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    int uncheckpointedPages_ = 0;
};

} // namespace engine::settings
