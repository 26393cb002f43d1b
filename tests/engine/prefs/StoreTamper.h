#pragma once

// Shared by the tests of the store and of what reads saved records through it: a second
// connection to the store file, as another tool would open, that breaks the open store.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace engine::test {

// Runs SQL on the store file beside the game's own connection.
inline void RunOnStore(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(code, SQLITE_OK) << sql << ": " << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

/// While it lives, the store's table is renamed away, so every read and write of the open store
/// fails as on a damaged or foreign file; the table comes back as it was.
class HiddenPreferencesTable {
public:
    explicit HiddenPreferencesTable(std::filesystem::path file) : file_(std::move(file)) {
        RunOnStore(file_, "ALTER TABLE preferences RENAME TO preferences_hidden");
    }
    ~HiddenPreferencesTable() { Restore(); }
    HiddenPreferencesTable(const HiddenPreferencesTable&) = delete;
    HiddenPreferencesTable& operator=(const HiddenPreferencesTable&) = delete;

    void Restore() {
        if (!restored_) {
            restored_ = true;
            RunOnStore(file_, "ALTER TABLE preferences_hidden RENAME TO preferences");
        }
    }

private:
    std::filesystem::path file_;
    bool restored_ = false;
};

}  // namespace engine::test
