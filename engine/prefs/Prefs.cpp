#include "engine/prefs/Prefs.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* FileName = "prefs.sqlite";
constexpr const char* FolderName = "vendel";
constexpr int BusyTimeoutMs = 5000;    // another process mid-write holds the lock only briefly
constexpr int MaxAsideCopies = 10000;  // guards the search for a free `.corrupt-N` name

constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
// Stores written before the table got its name keep their values: moved over once, atomically.
constexpr const char* HasOldTableSql =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";
constexpr const char* MoveOldTableSql =
    "BEGIN IMMEDIATE;"
    "INSERT OR IGNORE INTO preferences (key, value) "
    "SELECT key, value FROM prefs WHERE key IS NOT NULL AND value IS NOT NULL;"
    "DROP TABLE prefs;"
    "COMMIT";
constexpr const char* GetSql = "SELECT value FROM preferences WHERE key = ?1";
constexpr const char* HasSql = "SELECT 1 FROM preferences WHERE key = ?1";
// The upsert fails to compile against a table whose key is not unique, which marks a foreign
// file as unusable instead of silently collecting duplicate keys.
constexpr const char* SetSql =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* DeleteSql = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* DeleteAllSql = "DELETE FROM preferences";
// Takes the write lock at once, so a batch never fails half-way for want of it.
constexpr const char* BeginSql = "BEGIN IMMEDIATE";
constexpr const char* CommitSql = "COMMIT";
constexpr const char* RollbackSql = "ROLLBACK";

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

/// Leaves a cached statement ready for its next use, and unbinds caller strings bound as static.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    bool Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8) == SQLITE_OK;
    }
    int Step() { return sqlite3_step(statement_); }
    std::string ColumnText(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        if (text == nullptr) {
            return {};
        }
        return std::string(text,
                           static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
    }

private:
    sqlite3_stmt* statement_;
};

class Store;

/// The outcome of opening one store file; `unusable` means the file itself is bad.
struct OpenAttempt {
    std::unique_ptr<Store> store;
    std::string error;
    bool unusable = false;
    bool folderReadOnly = false;
};

bool IsBadFileCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// One open store file with its cached statements.
class Store {
public:
    static OpenAttempt Open(const fs::path& file);

    const std::string& path() const { return path_; }

    Result<bool> Has(const std::string& key) {
        StatementUse use(has_.get());
        if (!use.Bind(1, key)) {
            return Failure{LastError()};
        }
        const int code = use.Step();
        if (code != SQLITE_ROW && code != SQLITE_DONE) {
            return Failure{LastError()};
        }
        return code == SQLITE_ROW;
    }

    Result<std::optional<std::string>> Get(const std::string& key) {
        StatementUse use(get_.get());
        if (!use.Bind(1, key)) {
            return Failure{LastError()};
        }
        const int code = use.Step();
        if (code == SQLITE_DONE) {
            return std::optional<std::string>();
        }
        if (code != SQLITE_ROW) {
            return Failure{LastError()};
        }
        return std::optional<std::string>(use.ColumnText(0));
    }

    Result<void> Set(const std::string& key, const std::string& value) {
        return Run(set_.get(), &key, &value);
    }
    Result<void> SetAll(std::span<const std::pair<std::string, std::string>> entries);
    Result<void> Delete(const std::string& key) { return Run(delete_.get(), &key, nullptr); }
    Result<void> DeleteAll() { return Run(deleteAll_.get(), nullptr, nullptr); }

    Store(DatabaseHandle db, std::string path) : db_(std::move(db)), path_(std::move(path)) {}

private:
    static OpenAttempt Connect(const fs::path& file, const std::string& name, int flags);
    static OpenAttempt Prepare(DatabaseHandle db, const fs::path& file);

    std::string LastError() const { return sqlite3_errmsg(db_.get()); }

    // Each call is one autocommit statement, so it is its own transaction.
    Result<void> Run(sqlite3_stmt* statement, const std::string* key, const std::string* value) {
        StatementUse use(statement);
        if ((key != nullptr && !use.Bind(1, *key)) || (value != nullptr && !use.Bind(2, *value))) {
            return Failure{LastError()};
        }
        if (use.Step() != SQLITE_DONE) {
            return Failure{LastError()};
        }
        return {};
    }

    // Declared first so the statements are finalised before the connection closes.
    DatabaseHandle db_;
    std::string path_;
    StatementHandle get_;
    StatementHandle has_;
    StatementHandle set_;
    StatementHandle delete_;
    StatementHandle deleteAll_;
    StatementHandle begin_;
    StatementHandle commit_;
    StatementHandle rollback_;
};

Result<void> Store::SetAll(std::span<const std::pair<std::string, std::string>> entries) {
    if (entries.empty()) {
        return {};
    }
    Result<void> result = Run(begin_.get(), nullptr, nullptr);
    if (!result.ok()) {
        return result;
    }
    for (const auto& [key, value] : entries) {
        result = Run(set_.get(), &key, &value);
        if (!result.ok()) {
            break;
        }
    }
    if (result.ok()) {
        result = Run(commit_.get(), nullptr, nullptr);
    }
    // Some failures (a full disk, an I/O error) already rolled back; nothing of the batch stays.
    if (!result.ok() && sqlite3_get_autocommit(db_.get()) == 0) {
        (void)Run(rollback_.get(), nullptr, nullptr);
    }
    return result;
}

// Runs `sql` to completion; the first column of the first row lands in `firstValue`.
int Execute(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const StatementHandle statement(raw);
    if (code != SQLITE_OK) {
        return code;
    }
    bool first = true;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        if (first && firstValue != nullptr) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            *firstValue = text != nullptr ? text : "";
        }
        first = false;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

OpenAttempt FailedOpen(sqlite3* db, int code, bool unusable) {
    OpenAttempt attempt;
    attempt.error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    attempt.unusable = unusable;
    return attempt;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

// True for a non-empty regular file that does not start with the SQLite header. Such a file is
// refused before SQLite sees it, because SQLite would first reset the WAL companions lying next
// to it, and those are kept as found.
bool LacksDatabaseHeader(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) == 0 || error) {
        return false;
    }
    constexpr std::string_view Header("SQLite format 3\0", 16);
    std::string start(Header.size(), '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    return in.gcount() != static_cast<std::streamsize>(Header.size()) || start != Header;
}

// Read-only URI for a store that nothing can change: no locks and no WAL index needed.
std::string FrozenUri(const fs::path& file) {
    constexpr std::string_view Plain = "-._~/";
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : file.string()) {
        const bool alphanumeric =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alphanumeric || Plain.find(c) != std::string_view::npos) {
            uri += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += Hex[byte >> 4];
            uri += Hex[byte & 0xf];
        }
    }
    return uri + "?immutable=1";
}

OpenAttempt Store::Open(const fs::path& file) {
    if (LacksDatabaseHeader(file)) {
        OpenAttempt attempt;
        attempt.error = "not a database";
        attempt.unusable = true;
        return attempt;
    }
    constexpr int ReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    OpenAttempt attempt = Connect(file, file.string(), ReadWrite);
    std::error_code ignored;
    if (attempt.folderReadOnly && !fs::exists(WithSuffix(file, "-wal"), ignored)) {
        // SQLite cannot create the WAL index in a read-only folder. With no WAL left the file
        // alone holds every commit, so it is read as a snapshot and every write is refused.
        constexpr int Frozen = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        attempt = Connect(file, FrozenUri(file), Frozen);
    }
    return attempt;
}

OpenAttempt Store::Connect(const fs::path& file, const std::string& name, int flags) {
    std::error_code ignored;
    const bool existed = fs::exists(fs::symlink_status(file, ignored));
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    DatabaseHandle db(raw);  // a failed open still hands back a handle to close
    if (code != SQLITE_OK) {
        return FailedOpen(db.get(), code, existed);
    }
    sqlite3_busy_timeout(db.get(), BusyTimeoutMs);

    // Opening is lazy: this is the first real read of the file.
    std::string verdict;
    code = Execute(db.get(), "PRAGMA quick_check", &verdict);
    if (code != SQLITE_OK) {
        const bool unreadable = IsBadFileCode(code) || (code & 0xff) == SQLITE_CANTOPEN;
        OpenAttempt attempt = FailedOpen(db.get(), code, unreadable && existed);
        attempt.folderReadOnly = code == SQLITE_READONLY_DIRECTORY;
        return attempt;
    }
    if (verdict != "ok") {
        OpenAttempt attempt;
        attempt.error = "integrity check failed: " + verdict;
        attempt.unusable = true;
        return attempt;
    }
    return Prepare(std::move(db), file);
}

OpenAttempt Store::Prepare(DatabaseHandle db, const fs::path& file) {
    // Where WAL cannot be set (a read-only file in rollback mode) the rollback journal still
    // commits atomically, so the mode answer is not checked.
    int code = Execute(db.get(), "PRAGMA journal_mode=WAL");
    if (code == SQLITE_OK) {
        code = Execute(db.get(), "PRAGMA synchronous=FULL");
    }
    if (code == SQLITE_OK) {
        code = Execute(db.get(), CreateTableSql);
    }
    std::string oldTable;
    if (code == SQLITE_OK) {
        code = Execute(db.get(), HasOldTableSql, &oldTable);
    }
    if (code == SQLITE_OK && !oldTable.empty()) {
        code = sqlite3_exec(db.get(), MoveOldTableSql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    if (code != SQLITE_OK) {
        return FailedOpen(db.get(), code, IsBadFileCode(code));
    }

    auto store = std::make_unique<Store>(std::move(db), file.string());
    const std::pair<StatementHandle*, const char*> statements[] = {
        {&store->get_, GetSql},
        {&store->has_, HasSql},
        {&store->set_, SetSql},
        {&store->delete_, DeleteSql},
        {&store->deleteAll_, DeleteAllSql},
        {&store->begin_, BeginSql},
        {&store->commit_, CommitSql},
        {&store->rollback_, RollbackSql},
    };
    for (const auto& [handle, sql] : statements) {
        sqlite3_stmt* statement = nullptr;
        code = sqlite3_prepare_v3(store->db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement,
                                  nullptr);
        handle->reset(statement);
        if (code != SQLITE_OK) {
            // Our fixed statements only fail to compile against someone else's table.
            const bool foreign = (code & 0xff) == SQLITE_ERROR || IsBadFileCode(code);
            return FailedOpen(store->db_.get(), code, foreign);
        }
    }
    OpenAttempt attempt;
    attempt.store = std::move(store);
    return attempt;
}

bool PathTaken(const fs::path& path, std::error_code& error) {
    const fs::file_status status = fs::symlink_status(path, error);
    if (error && status.type() == fs::file_type::not_found) {
        error.clear();
    }
    return fs::exists(status);
}

// The first `.corrupt-N` name where neither the file nor its WAL companions exist.
Result<fs::path> FreeAsideName(const fs::path& file) {
    for (int n = 1; n <= MaxAsideCopies; ++n) {
        const fs::path target = WithSuffix(file, ".corrupt-" + std::to_string(n));
        bool taken = false;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code error;
            taken = PathTaken(WithSuffix(target, suffix), error) || taken;
            if (error) {
                return Failure{error.message()};
            }
        }
        if (!taken) {
            return target;
        }
    }
    return Failure{"no free name up to .corrupt-" + std::to_string(MaxAsideCopies)};
}

// Moves an unusable store file and its WAL companions aside; nothing is ever overwritten or
// deleted. Returns the new name of the store file.
Result<std::string> MoveAside(const fs::path& file) {
    const Result<fs::path> target = FreeAsideName(file);
    if (!target.ok()) {
        return Failure{target.error()};
    }
    // Companions go first: should the store file then fail to move, the next open finds it
    // unusable again, whereas a stale WAL left behind would be replayed into the new store.
    std::error_code error;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path from = WithSuffix(file, suffix);
        if (!error && PathTaken(from, error)) {
            fs::rename(from, WithSuffix(target.value(), suffix), error);
        }
    }
    if (!error) {
        fs::rename(file, target.value(), error);
    }
    if (error) {
        return Failure{error.message()};
    }
    return target.value().string();
}

std::unique_ptr<Store> currentStore;

std::string Quoted(const std::string& key) {
    return "\"" + key + "\"";
}

// "keys "a", "b"" for the log line of a batch.
std::string BatchKeys(std::span<const std::pair<std::string, std::string>> entries) {
    std::string keys = entries.size() == 1 ? "key" : "keys";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        keys += (i == 0 ? " " : ", ") + Quoted(entries[i].first);
    }
    return keys;
}

void LogStoreFailure(const std::string& action, const std::string& detail) {
    Log::Error("Prefs: could not " + action + " in " + currentStore->path() + ": " + detail);
}

}  // namespace

namespace Prefs {

bool Open(const std::string& folder) {
    Close();
    VENDEL_FAIL_COND_V(folder.empty(), false, "Prefs: the data folder name is empty.");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        Log::Error("Prefs: cannot use data folder " + folder + ": " +
                   (error ? error.message() : std::string("not a folder")));
        return false;
    }
    const fs::path file = fs::path(folder) / FileName;
    OpenAttempt attempt = Store::Open(file);
    if (attempt.store == nullptr && !attempt.unusable) {
        Log::Error("Prefs: cannot open " + file.string() + ": " + attempt.error);
        return false;
    }
    if (attempt.store == nullptr) {
        const std::string reason = attempt.error;
        const Result<std::string> moved = MoveAside(file);
        if (!moved.ok()) {
            Log::Error("Prefs: " + file.string() + " is unusable (" + reason +
                       ") and could not be moved aside: " + moved.error());
            return false;
        }
        attempt = Store::Open(file);
        if (attempt.store == nullptr) {
            Log::Error("Prefs: moved unusable " + file.string() + " to " + moved.value() +
                       " but cannot start an empty store: " + attempt.error);
            return false;
        }
        Log::Warning("Prefs: " + file.string() + " was unusable (" + reason + "); moved it to " +
                     moved.value() + " and started an empty store.");
    }
    currentStore = std::move(attempt.store);
    return true;
}

void Close() {
    currentStore.reset();
}

bool IsOpen() {
    return currentStore != nullptr;
}

std::string DefaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
        return (fs::path(dataHome) / FolderName).string();
    }
    const char* home = std::getenv("HOME");
    std::string homeFolder = home != nullptr ? home : "";
    if (homeFolder.empty()) {
        const passwd* user = getpwuid(geteuid());
        homeFolder = user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
    }
    if (homeFolder.empty()) {
        Log::Warning("Prefs: no home folder is known; using ./vendel for preferences.");
        return FolderName;
    }
    return (fs::path(homeFolder) / ".local" / "share" / FolderName).string();
}

bool HasKey(const std::string& key) {
    VENDEL_FAIL_COND_V(!currentStore, false, "Prefs: no store is open; key " + Quoted(key));
    const Result<bool> found = currentStore->Has(key);
    if (!found.ok()) {
        LogStoreFailure("look up key " + Quoted(key), found.error());
        return false;
    }
    return found.value();
}

std::string GetString(const std::string& key, const std::string& fallback) {
    VENDEL_FAIL_COND_V(!currentStore, fallback, "Prefs: no store is open; key " + Quoted(key));
    const Result<std::optional<std::string>> value = currentStore->Get(key);
    if (!value.ok()) {
        LogStoreFailure("read key " + Quoted(key), value.error());
        return fallback;
    }
    return value.value().value_or(fallback);
}

Result<std::optional<std::string>> ReadString(const std::string& key) {
    if (!currentStore) {
        return Failure{"Prefs: no store is open; key " + Quoted(key)};
    }
    Result<std::optional<std::string>> value = currentStore->Get(key);
    if (!value.ok()) {
        return Failure{"Prefs: could not read key " + Quoted(key) + " in " + currentStore->path() +
                       ": " + value.error()};
    }
    return value;
}

bool SetString(const std::string& key, const std::string& value) {
    VENDEL_FAIL_COND_V(!currentStore, false, "Prefs: no store is open; key " + Quoted(key));
    const Result<void> written = currentStore->Set(key, value);
    if (!written.ok()) {
        LogStoreFailure("write key " + Quoted(key), written.error());
    }
    return written.ok();
}

bool SetStrings(std::span<const std::pair<std::string, std::string>> entries) {
    VENDEL_FAIL_COND_V(!currentStore, false, "Prefs: no store is open; " + BatchKeys(entries));
    const Result<void> written = currentStore->SetAll(entries);
    if (!written.ok()) {
        LogStoreFailure("write " + BatchKeys(entries), written.error());
    }
    return written.ok();
}

bool DeleteKey(const std::string& key) {
    VENDEL_FAIL_COND_V(!currentStore, false, "Prefs: no store is open; key " + Quoted(key));
    const Result<void> deleted = currentStore->Delete(key);
    if (!deleted.ok()) {
        LogStoreFailure("delete key " + Quoted(key), deleted.error());
    }
    return deleted.ok();
}

bool DeleteAll() {
    VENDEL_FAIL_COND_V(!currentStore, false, "Prefs: no store is open.");
    const Result<void> deleted = currentStore->DeleteAll();
    if (!deleted.ok()) {
        LogStoreFailure("delete all keys", deleted.error());
    }
    return deleted.ok();
}

void Save() {}

}  // namespace Prefs

}  // namespace engine
