/*
 * Reads and writes the prefs table of a SQLite store and sorts SQLite's errors into damage and
 * other failures. A file is opened with checkpointing on close turned off, so that ReadAll can
 * judge it first; PrepareForWriting then sets up the log and the table, and Write saves changed
 * keys in one transaction. ReadBytes runs the same ReadAll over bytes held in memory, and Snapshot
 * produces such bytes.
 */
#include "engine/storage/PrefsDatabase.h"

#include "engine/storage/Files.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <sqlite3.h>
#include <utility>

namespace Engine {
namespace {

// Long enough for someone who is looking into the file with another program, short enough not to freeze the game.
constexpr int kBusyTimeoutMs = 100;
// Where the header of a file says how it is written to.
constexpr std::array<std::size_t, 2> kJournalModeBytes = {18, 19};
constexpr unsigned char kRollbackJournal = 1;
constexpr unsigned char kWriteAheadLog = 2;

} // namespace

// Owns one prepared statement. It must be gone before its database, because sqlite3_close refuses
// to close a connection that still has unfinalized statements.
class PrefsDatabase::Statement {
public:
    Statement(const PrefsDatabase& database, const char* sql) : database_(database) {
        // If this throws, the destructor does not run, but SQLite leaves statement_ null when
        // preparing fails, so nothing leaks.
        Check(sqlite3_prepare_v2(database.connection_.get(), sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void Bind(int index, int value) { Check(sqlite3_bind_int(statement_, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(statement_, index, value)); }
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the string must stay
    // alive and unchanged until the statement has run.
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Runs to the next row. When there is none, the statement is ready to be bound and run again.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) {
            return true;
        }
        if (result != SQLITE_DONE) {
            database_.Fail();
        }
        sqlite3_reset(statement_);
        return false;
    }

    std::string Text(int column) const {
        // The order matters: fetching the text may convert the value, and sqlite3_column_bytes
        // then gives the length of the converted text. Using that length keeps any zero bytes
        // inside it.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

    std::optional<Prefs::Value> Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(statement_, column);
        case SQLITE_FLOAT:
            // A float was widened to double when it was bound, so narrowing it here gives back the
            // same number.
            return static_cast<float>(sqlite3_column_double(statement_, column));
        case SQLITE_NULL:
            return std::nullopt;
        default:
            return Text(column);
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) {
            database_.Fail();
        }
    }

    const PrefsDatabase& database_;
    sqlite3_stmt* statement_ = nullptr;
};

PrefsDatabase::PrefsDatabase(std::filesystem::path file) : file_(std::move(file)), connection_(nullptr, sqlite3_close) {
    // The write-ahead log and its index take the mode of the file.
    AppendToFile(file_, "");
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file_.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands over a connection even when opening fails. Taking ownership before the
    // check lets Fail read its message and still gets it closed.
    connection_.reset(connection);
    if (result != SQLITE_OK) {
        Fail();
    }
    // SQLite may open a write-protected file for reading only and still report success.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        throw std::runtime_error("cannot write to " + file_.string());
    }
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    // Closing would otherwise fold the write-ahead log into a file that may turn out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// The name is used only in error messages; no file is touched.
PrefsDatabase::PrefsDatabase(std::filesystem::path name, InMemory)
    : file_(std::move(name)), connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE, nullptr);
    connection_.reset(connection);
    if (result != SQLITE_OK) {
        Fail();
    }
}

Prefs::Values PrefsDatabase::ReadBytes(std::string_view bytes, const std::filesystem::path& name) {
    // SQLite would take zero bytes for a new, sound database.
    if (bytes.empty()) {
        throw DamagedStoreError(name.string() + ": it is empty");
    }
    const PrefsDatabase database(name, InMemory{});
    // The buffer has to come from SQLite's allocator: with FREEONCLOSE, sqlite3_deserialize takes
    // it over and frees it, even when the call fails.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (copy == nullptr) {
        throw std::bad_alloc();
    }
    std::ranges::copy(bytes, copy);
    // Memory has no room for a write-ahead log, so the header must not ask for one.
    for (const std::size_t index : kJournalModeBytes) {
        // Bytes too short to reach the header fields are left alone, and SQLite then judges them.
        // Only a 2 is turned into a 1, so any other value stays as found.
        if (index < bytes.size() && copy[index] == kWriteAheadLog) {
            copy[index] = kRollbackJournal;
        }
    }
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    if (sqlite3_deserialize(database.connection_.get(), "main", copy, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        database.Fail();
    }
    return database.ReadAll();
}

bool PrefsDatabase::HasTable() const {
    return Statement(*this, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'").Step();
}

// Checks the whole database before it trusts a row, stopping at the first problem. Rows with a
// null value are left out.
Prefs::Values PrefsDatabase::ReadAll() const {
    Statement check(*this, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") {
        throw DamagedStoreError(file_.string() + ": the integrity check failed");
    }
    Prefs::Values values;
    // Without the table, preparing this fails with a plain SQL error, which Fail reports as
    // damage. Callers that accept a new, empty file must ask HasTable first.
    Statement rows(*this, "SELECT key, value FROM prefs");
    while (rows.Step()) {
        if (auto value = rows.Value(1)) {
            values.emplace(rows.Text(0), std::move(*value));
        }
    }
    return values;
}

// Makes the first changes to the database, so it is called once the values have been read and
// accepted.
void PrefsDatabase::PrepareForWriting() {
    Execute("PRAGMA journal_mode = WAL");
    // With a write-ahead log, FULL syncs the log at each commit, so a finished save survives a
    // power cut.
    Execute("PRAGMA synchronous = FULL");
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)");
    // The file has proved sound by now, so closing may fold the log into it again.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// A changed key that is still in the values is stored, and one that is not is deleted. With keys a
// and b and values holding only a = 3, a becomes 3 and the row of b goes.
void PrefsDatabase::Write(const Prefs::Keys& keys, const Prefs::Values& values) {
    // IMMEDIATE takes the write lock now, so another writer makes this fail after the busy
    // timeout, before any row has changed. It stands outside the try because there is nothing to
    // roll back yet.
    Execute("BEGIN IMMEDIATE");
    try {
        Statement store(*this, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                store.Bind(1, key);
                // Picks the Bind overload for the kind that the variant holds. The text bound
                // lives in the caller's map, so it outlasts the Step.
                std::visit([&store](const auto& value) { store.Bind(2, value); }, found->second);
                store.Step();
            } else {
                erase.Bind(1, key);
                erase.Step();
            }
        }
        Execute("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back by itself, and this one fails harmlessly.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// The bytes include what is committed but still in the write-ahead log. Their header may ask for
// such a log, which ReadBytes allows for.
std::string PrefsDatabase::Snapshot() const {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(connection_.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes) {
        Fail();
    }
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size)};
}

void PrefsDatabase::Execute(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail();
    }
}

// Call it straight after the failing call, since another call on the connection would replace the
// message and code. A locked file or a full disk gives a plain runtime_error, so the store is not
// taken for damaged.
void PrefsDatabase::Fail() const {
    const std::string message = file_.string() + ": " + sqlite3_errmsg(connection_.get());
    const int code = sqlite3_errcode(connection_.get());
    // Our SQL is fixed, so a plain SQL error means that the file lacks our table or its columns.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
        throw DamagedStoreError(message);
    }
    throw std::runtime_error(message);
}

} // namespace Engine
