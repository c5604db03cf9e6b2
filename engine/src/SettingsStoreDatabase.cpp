#include "SettingsStoreDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace engine::settings {

namespace {

// Only this process writes the store; a lock held longer than this means another program has the
// file open, and a set should fail rather than freeze the game.
constexpr int kBusyTimeoutMs = 250;
// SQLite's own default: past this many pages a commit folds the log into the main file.
constexpr int kAutoCheckpointPages = 1000;

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings ("
                                     "key TEXT PRIMARY KEY NOT NULL, "
                                     "type TEXT NOT NULL, "
                                     "value TEXT NOT NULL) WITHOUT ROWID";
constexpr const char* kPut = "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                             "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                             "value = excluded.value";
constexpr const char* kListTables =
    "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings ORDER BY key";

// Only a file that proves not to be a sound store may be moved aside: every failure of the
// machine around it (a full disk, an I/O error, no permission, a lock) says nothing about the
// player's file, and moving it would throw their progress away for good.
SettingsStoreDatabase::Failure classify(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
        return SettingsStoreDatabase::Failure::Transient;
    default:
        return SettingsStoreDatabase::Failure::Unusable;
    }
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Runs a statement to the end, collecting the first column of each row. Returns the result code:
// SQLITE_OK when every step succeeded.
int runCollecting(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (rows != nullptr) {
            rows->push_back(columnText(statement, 0));
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The path as an SQLite file URI: characters with a meaning in a URI are escaped, so that a
// folder name with '?' or '#' cannot turn into query parameters.
std::string fileUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) != 0 || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri;
}

std::string describe(sqlite3* db, int code) {
    return db != nullptr && sqlite3_errcode(db) == code ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

} // namespace

SettingsStoreDatabase::OpenResult SettingsStoreDatabase::open(const std::string& path) {
    // SQLite cannot tell a directory in the store's place from a folder it may not enter; only
    // the first is a file to move aside.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        OpenResult result;
        result.failure = Failure::Unusable;
        result.error = "a directory";
        return result;
    }
    return openWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

std::vector<SettingsStoreDatabase::Row> SettingsStoreDatabase::readOnly(const std::string& path,
                                                                        std::string& error) {
    // A plain read-only open still wants the write-ahead log's index file, which a full disk or a
    // read-only folder cannot give; then the file is read as immutable, which needs nothing
    // written but does not see commits still in the log.
    std::vector<Row> rows;
    if (readOnlyWith(path, SQLITE_OPEN_READONLY, rows, error)) {
        return rows;
    }
    rows.clear();
    readOnlyWith(fileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rows,
                 error);
    return rows;
}

bool SettingsStoreDatabase::readOnlyWith(const std::string& name, int flags, std::vector<Row>& rows,
                                         std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    SettingsStoreDatabase database(raw);
    if (rc != SQLITE_OK) {
        error = describe(raw, rc);
        return false;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    std::vector<std::string> tables;
    if ((rc = runCollecting(raw, kListTables, &tables)) != SQLITE_OK) {
        error = describe(raw, rc);
        return false;
    }
    if (std::find(tables.begin(), tables.end(), "settings") == tables.end()) {
        return true;
    }
    return database.readRows(rows, error);
}

bool SettingsStoreDatabase::putAll(const std::vector<Row>& rows, std::string& error) {
    if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    for (const Row& row : rows) {
        if (!put(row.key, row.type.c_str(), row.value, error)) {
            return false;
        }
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

SettingsStoreDatabase::OpenResult SettingsStoreDatabase::openInMemory() {
    return openWith(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
}

SettingsStoreDatabase::OpenResult SettingsStoreDatabase::openWith(const std::string& name,
                                                                  int flags) {
    OpenResult result;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // Owns the handle from here on, also when the open failed.
    std::unique_ptr<SettingsStoreDatabase> database(new SettingsStoreDatabase(raw));
    const auto fail = [&result](int code, std::string error) {
        result.failure = classify(code);
        result.code = code & 0xff;
        result.error = std::move(error);
        return std::move(result);
    };
    if (rc != SQLITE_OK) {
        return fail(rc, describe(raw, rc));
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Closing would fold a leftover write-ahead log into a file that is about to be moved aside;
    // the log goes with it instead. Turned back on once the file is accepted.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(raw, "main") == 1 && (flags & SQLITE_OPEN_READONLY) == 0) {
        return fail(SQLITE_READONLY, "the file cannot be written");
    }
    // Nothing is written before the file has proved to be a sound store of ours: a file that is
    // moved aside keeps the bytes it had. The check reads the header first and fails on anything
    // that is not a database.
    std::vector<std::string> text;
    if ((rc = runCollecting(raw, "PRAGMA quick_check", &text)) != SQLITE_OK) {
        return fail(rc, describe(raw, rc));
    }
    if (text.size() != 1 || text.front() != "ok") {
        return fail(SQLITE_CORRUPT, "damaged: " + (text.empty() ? std::string() : text.front()));
    }
    std::vector<std::string> tables;
    if ((rc = runCollecting(raw, kListTables, &tables)) != SQLITE_OK) {
        return fail(rc, describe(raw, rc));
    }
    const bool hasSettings = std::find(tables.begin(), tables.end(), "settings") != tables.end();
    if (!hasSettings && !tables.empty()) {
        return fail(SQLITE_NOTADB, "a database without a settings table");
    }
    std::string error;
    if (hasSettings && !database->readRows(result.rows, error)) {
        return fail(sqlite3_errcode(raw), error);
    }
    if ((rc = runCollecting(raw, "PRAGMA journal_mode=WAL", nullptr)) != SQLITE_OK ||
        (rc = runCollecting(raw, "PRAGMA synchronous=FULL", nullptr)) != SQLITE_OK) {
        return fail(rc, describe(raw, rc));
    }
    if ((rc = runCollecting(raw, kCreateTable, nullptr)) != SQLITE_OK) {
        return fail(rc, describe(raw, rc));
    }
    if (!database->prepare(error)) {
        return fail(sqlite3_errcode(raw), error);
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_wal_hook(raw, &SettingsStoreDatabase::afterCommit, database.get());
    result.database = std::move(database);
    return result;
}

SettingsStoreDatabase::~SettingsStoreDatabase() {
    sqlite3_finalize(put_);
    sqlite3_close(db_);
}

bool SettingsStoreDatabase::prepare(std::string& error) {
    const int rc = sqlite3_prepare_v3(db_, kPut, -1, SQLITE_PREPARE_PERSISTENT, &put_, nullptr);
    if (rc != SQLITE_OK) {
        error = describe(db_, rc);
        return false;
    }
    return true;
}

bool SettingsStoreDatabase::readRows(std::vector<Row>& rows, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            rows.push_back(
                {columnText(statement, 0), columnText(statement, 1), columnText(statement, 2)});
        }
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) {
        error = describe(db_, rc);
        rows.clear();
        return false;
    }
    return true;
}

bool SettingsStoreDatabase::put(const std::string& key, const char* type, const std::string& value,
                                std::string& error) {
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(put_, 2, type, -1, SQLITE_STATIC);
    sqlite3_bind_text(put_, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(put_);
    if (rc != SQLITE_DONE) {
        error = describe(db_, rc);
    }
    sqlite3_reset(put_);
    sqlite3_clear_bindings(put_);
    // A failed step in autocommit mode rolls its transaction back; make sure nothing is left open
    // that a later commit could carry to the file.
    if (rc != SQLITE_DONE && sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return rc == SQLITE_DONE;
}

bool SettingsStoreDatabase::checkpoint(std::string& error) {
    int logPages = 0;
    int copiedPages = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copiedPages);
    if (rc != SQLITE_OK) {
        error = describe(db_, rc);
        return false;
    }
    uncheckpointedPages_ = logPages > copiedPages ? logPages - copiedPages : 0;
    return true;
}

// Runs after every commit in write-ahead-log mode, in place of SQLite's automatic checkpoint,
// which this hook replaces.
int SettingsStoreDatabase::afterCommit(void* self, sqlite3* db, const char* name, int pages) {
    auto* database = static_cast<SettingsStoreDatabase*>(self);
    database->uncheckpointedPages_ = pages;
    if (pages >= kAutoCheckpointPages) {
        std::string ignored;
        database->checkpoint(ignored);
    }
    return SQLITE_OK;
}

bool SettingsStoreDatabase::integrityOk() {
    std::vector<std::string> text;
    return runCollecting(db_, "PRAGMA integrity_check", &text) == SQLITE_OK && text.size() == 1 &&
           text.front() == "ok";
}

bool SettingsStoreDatabase::begin(std::string& error) {
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = describe(db_, rc);
        return false;
    }
    return true;
}

bool SettingsStoreDatabase::commit(std::string& error) {
    const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = describe(db_, rc);
        rollback();
        return false;
    }
    return true;
}

void SettingsStoreDatabase::rollback() {
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

} // namespace engine::settings
