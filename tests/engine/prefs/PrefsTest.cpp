/*
 * Exercises the key-value store through its static interface: values across reopening, deletion,
 * odd texts as keys, calls with no store open, and folders or files that cannot be used. Most
 * tests write, close and open again, so that they read what reached the disk rather than what is
 * in memory. Log captures run beside the calls, because the number, level and text of the lines
 * are part of the behaviour checked. The crash test forks a writer, reads beside it, kills it and
 * works out from the newest surviving write what each slot must hold. Other tests damage or lock
 * the file and check that old data is kept.
 */
#include "engine/prefs/Prefs.h"

#include "tests/engine/prefs/PrefsTestSupport.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace engine::test {
namespace {

TEST_F(PrefsTest, ValuesSurviveReopen) {
    struct Case {
        const char* name;
        std::string key;
        std::string value;
    };
    const Case cases[] = {
        {"plain", "coins", "1250"},
        {"empty value", "nickname", ""},
        {"unicode", "greeting", "Grüße, 世界 ✓"},
        {"long value", "save", std::string(200000, 'x') + "end"},
        {"overwritten", "level", "7"},
    };
    ASSERT_TRUE(OpenStore());
    EXPECT_TRUE(Prefs::IsOpen());
    // Stored ahead of the loop so that the "overwritten" case replaces a 6 with its 7 instead of
    // adding a new key.
    ASSERT_TRUE(Prefs::SetString("level", "6"));
    for (const Case& c : cases) {
        ASSERT_TRUE(Prefs::SetString(c.key, c.value)) << c.name;
    }
    Prefs::Save();
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());

    // Starts before the reopen, so the final check also proves that opening an intact store logs
    // nothing.
    const LogCapture capture;
    ASSERT_TRUE(OpenStore());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Prefs::HasKey(c.key));
        EXPECT_EQ(Prefs::GetString(c.key, "fallback"), c.value);
    }
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(PrefsTest, MissingKeyGivesTheFallback) {
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Prefs::SetString("present", ""));
    const LogCapture capture;
    EXPECT_FALSE(Prefs::HasKey("absent"));
    EXPECT_EQ(Prefs::GetString("absent", "fallback"), "fallback");
    // With no fallback given, a missing key reads as an empty string, just as a stored empty value
    // does. HasKey is what tells the two apart.
    EXPECT_EQ(Prefs::GetString("absent"), "");
    // A stored empty value is a value, not a missing key.
    EXPECT_TRUE(Prefs::HasKey("present"));
    EXPECT_EQ(Prefs::GetString("present", "fallback"), "");
    // Keys compare exactly: no case folding, no trimming.
    EXPECT_FALSE(Prefs::HasKey("Present"));
    EXPECT_FALSE(Prefs::HasKey("present "));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(PrefsTest, DeletionsAreDurable) {
    ASSERT_TRUE(OpenStore());
    for (const char* key : {"a", "b", "c"}) {
        ASSERT_TRUE(Prefs::SetString(key, std::string("value-") + key));
    }
    ASSERT_TRUE(Prefs::DeleteKey("b"));
    // Deleting a key that was never stored is a success, not an error.
    ASSERT_TRUE(Prefs::DeleteKey("never-set"));
    Prefs::Close();

    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(Prefs::GetString("a"), "value-a");
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetString("c"), "value-c");
    ASSERT_TRUE(Prefs::DeleteAll());
    Prefs::Close();

    ASSERT_TRUE(OpenStore());
    for (const char* key : {"a", "b", "c"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    }
    // DeleteAll removes the entries but leaves a store that still takes writes.
    EXPECT_TRUE(Prefs::SetString("a", "again"));
    EXPECT_EQ(Prefs::GetString("a"), "again");
}

TEST_F(PrefsTest, QuotesAndSqlAreStoredLiterally) {
    // Each text serves as a key and, through valueFor, as part of a value. The list covers quote
    // styles, statement fragments, parameter markers, pattern characters, escapes and control
    // characters; text pasted into a statement or matched as a pattern would break at least one.
    const std::string texts[] = {
        "'); DROP TABLE prefs; --",
        "\"); DELETE FROM prefs; --",
        "' OR '1'='1",
        "'",
        "''",
        "\"",
        "`prefs`",
        "[key]",
        "?1",
        ":key",
        "@value",
        "$value",
        "%",
        "_",
        "\\",
        "\\'",
        "line\nbreak\ttab\r",
        "SELECT value FROM prefs WHERE key = 'coins'",
        "Ünïcødé ✓ 日本語",
        "",
    };
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Prefs::SetString("coins", "100"));
    // Pattern characters must not match other keys.
    EXPECT_FALSE(Prefs::HasKey("%"));
    // Five underscores, as many as "coins" has letters, so a LIKE comparison would wrongly find
    // that key.
    EXPECT_FALSE(Prefs::HasKey("_____"));

    // The text "%" gives the value "%|%';--". Each key thus has its own value, and a read that
    // hits the wrong row is noticed.
    const auto valueFor = [](const std::string& text) { return text + "|" + text + "';--"; };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Prefs::SetString(text, valueFor(text)));
        ASSERT_EQ(Prefs::GetString(text), valueFor(text));
    }
    Prefs::Close();

    const LogCapture capture;
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(Prefs::GetString("coins"), "100");
    // The first loop read each key right after writing it. This pass runs when all are stored, so
    // it also catches a later key that replaced an earlier one.
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Prefs::GetString(text, "missing"), valueFor(text));
    }
    // Deleting by a key that looks like a statement must remove that one row; "coins" is read next
    // to show that the table is still there.
    ASSERT_TRUE(Prefs::DeleteKey("'); DROP TABLE prefs; --"));
    EXPECT_FALSE(Prefs::HasKey("'); DROP TABLE prefs; --"));
    EXPECT_EQ(Prefs::GetString("coins"), "100");
    EXPECT_TRUE(Prefs::SetString("after", "still works"));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(PrefsTest, CallsWithoutAStoreGiveTheFallbackAndOneErrorLine) {
    struct Call {
        const char* name;
        // True when the call answered as it should with no store open: false, or the fallback it
        // was given.
        std::function<bool()> givesFallback;
    };
    const Call calls[] = {
        {"HasKey", [] { return !Prefs::HasKey("coins"); }},
        {"GetString", [] { return Prefs::GetString("coins", "fallback") == "fallback"; }},
        {"SetString", [] { return !Prefs::SetString("coins", "5"); }},
        {"DeleteKey", [] { return !Prefs::DeleteKey("coins"); }},
        {"DeleteAll", [] { return !Prefs::DeleteAll(); }},
    };
    const auto checkAll = [&](const char* when) {
        for (const Call& call : calls) {
            SCOPED_TRACE(std::string(call.name) + " " + when);
            // A new capture for each call, so the count of one belongs to that call alone.
            const LogCapture capture;
            EXPECT_TRUE(call.givesFallback());
            // Stops here when nothing was logged, since the lines below index the first entry.
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
            EXPECT_NE(capture.lines()[0].text.find("no store is open"), std::string::npos);
        }
    };
    Prefs::Close();
    checkAll("before open");

    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Prefs::SetString("coins", "40"));
    Prefs::Close();
    checkAll("after close");

    const LogCapture capture;
    // Save is the exception among these calls: with no store open it does nothing and logs
    // nothing.
    Prefs::Save();
    EXPECT_TRUE(capture.lines().empty());
    ASSERT_TRUE(OpenStore());
    // None of the calls made after the close, DeleteAll among them, may have reached the file.
    EXPECT_EQ(Prefs::GetString("coins"), "40");
}

TEST_F(PrefsTest, OpenCreatesMissingFolders) {
    const fs::path nested = folder_ / "a" / "b" / "c";
    ASSERT_TRUE(Prefs::Open(nested.string()));
    ASSERT_TRUE(Prefs::SetString("k", "v"));
    EXPECT_TRUE(fs::is_regular_file(nested / "prefs.sqlite"));
}

TEST_F(PrefsTest, OpenElsewhereClosesThePreviousStore) {
    const fs::path other = folder_ / "other";
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Prefs::SetString("slot", "first"));
    // Opens a second folder without closing the first; the key stored there must not be visible
    // here.
    ASSERT_TRUE(Prefs::Open(other.string()));
    EXPECT_FALSE(Prefs::HasKey("slot"));
    ASSERT_TRUE(Prefs::SetString("slot", "second"));
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(Prefs::GetString("slot"), "first");
    // Opening the folder that is already open is allowed and keeps its values.
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(Prefs::GetString("slot"), "first");
}

TEST_F(PrefsTest, UnusableFolderFailsToOpen) {
    const fs::path plainFile = folder_ / "plain-file";
    WriteText(plainFile, "not a folder");
    struct Case {
        const char* name;
        fs::path folder;
    };
    const Case cases[] = {
        {"folder is a file", plainFile},
        {"parent is a file", plainFile / "vendel"},
        {"empty name", fs::path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A working store is open before each attempt, so the IsOpen check below shows that a
        // failed Open does not fall back to the earlier store.
        ASSERT_TRUE(OpenStore());
        const LogCapture capture;
        EXPECT_FALSE(Prefs::Open(c.folder.string()));
        EXPECT_FALSE(Prefs::IsOpen());
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
        EXPECT_NE(capture.lines()[0].text.find(c.folder.string()), std::string::npos);
    }
    EXPECT_EQ(ReadText(plainFile), "not a folder");
}

// The n-th write of the crash test: several pages long, so a torn write could not pass as whole.
std::string WriteValue(long write) {
    std::string value = "write-" + std::to_string(write) + ":";
    for (int i = 0; i < 9000; ++i) {
        // The letters run through the alphabet from a start that moves by seven per write: write 3
        // starts at 21, 'v', and write 4 at 28 % 26 = 2, 'c'. Pieces of two such writes do not
        // join into a valid value.
        value += static_cast<char>('a' + (write * 7 + i) % 26);
    }
    return value + ":end";
}
// Gives the number of a whole value and nullopt for everything else, including an empty string. In
// "write-12:" the colon is at index 8, so the two characters from index 6 are the number. The
// value is then built again from that number and compared in full, which also turns down digits
// that atol misread.
std::optional<long> WriteNumber(const std::string& value) {
    const std::size_t colon = value.find(':');
    if (value.rfind("write-", 0) != 0 || colon == std::string::npos) {
        return std::nullopt;
    }
    const long write = std::atol(value.substr(6, colon - 6).c_str());
    if (value != WriteValue(write)) {
        return std::nullopt;
    }
    return write;
}

// Never returns: writes WriteValue(n) for n = first, first + 1, ... until killed, and reports
// on `ready` once `reportAfter` writes have committed.
[[noreturn]] void RunWriter(const std::string& folder, long first, long reportAfter, int ready) {
    if (!Prefs::Open(folder)) {
        _exit(2);
    }
    for (long write = first;; ++write) {
        // Write n goes to slot n % SlotCount, so the writer walks round the slots in order. The
        // check after the kill depends on this.
        if (!Prefs::SetString(SlotKey(write), WriteValue(write))) {
            _exit(3);
        }
        if (write - first + 1 == reportAfter) {
            const char done = 1;
            if (::write(ready, &done, 1) != 1) {
                _exit(4);
            }
        }
    }
}

TEST_F(PrefsTest, KilledWriterLeavesEachKeyOldOrNew) {
    ASSERT_TRUE(OpenStore());
    // Writes 0 to SlotCount - 1 fill each slot once, so even the first round finds a whole value
    // everywhere. The children then go on from SlotCount.
    for (long write = 0; write < SlotCount; ++write) {
        ASSERT_TRUE(Prefs::SetString(SlotKey(write), WriteValue(write)));
    }
    // Closed before the first fork, as an SQLite connection must not be used in a child process.
    // Each round closes its store again for the same reason.
    Prefs::Close();

    struct Round {
        long reportAfter;  // writes the child commits before it reports
        int readPasses;    // reads alongside the writer before the kill
    };
    const Round rounds[] = {{1, 0}, {2, 1}, {3, 2}, {5, 3}, {8, 4}, {13, 5}, {21, 6}, {34, 7}};
    long next = SlotCount;
    for (const Round& round : rounds) {
        SCOPED_TRACE("killed after " + std::to_string(round.reportAfter) + " writes and " +
                     std::to_string(round.readPasses) + " read passes");
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipeEnds[0]);
            RunWriter(folder_.string(), next, round.reportAfter, pipeEnds[1]);
        }
        ChildProcess child(pid);
        // The child now has the only write end. If it exits early the read returns 0 and the test
        // fails instead of hanging.
        close(pipeEnds[1]);
        char ready = 0;
        const ssize_t got = read(pipeEnds[0], &ready, 1);
        close(pipeEnds[0]);
        ASSERT_EQ(got, 1) << "the writer stopped before reporting";

        // A reader beside the writer sees only whole commits; the passes also move the kill to
        // a different point of the writer's cycle in each round.
        ASSERT_TRUE(OpenStore());
        for (int pass = 0; pass < round.readPasses; ++pass) {
            for (long slot = 0; slot < SlotCount; ++slot) {
                ASSERT_TRUE(WriteNumber(Prefs::GetString(SlotKey(slot))).has_value())
                    << "a reader saw a partial value in slot " << slot;
            }
        }
        // The reader goes first, leaving the killed writer as the last user of the files. The next
        // open has to recover from the state it left behind.
        Prefs::Close();
        const int status = child.Kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const LogCapture capture;
        ASSERT_TRUE(OpenStore());
        std::vector<long> held;
        for (long slot = 0; slot < SlotCount; ++slot) {
            const std::optional<long> write = WriteNumber(Prefs::GetString(SlotKey(slot)));
            ASSERT_TRUE(write.has_value()) << "slot " << slot << " holds no whole value";
            // A whole value under the wrong key would pass WriteNumber; this ties the number to
            // its slot.
            ASSERT_EQ(*write % SlotCount, slot);
            held.push_back(*write);
        }
        // Commits are ordered: the newest surviving write fixes what every slot must hold.
        long last = 0;
        for (const long write : held) {
            last = std::max(last, write);
        }
        // Starting at 20 with reportAfter 3, write 22 was committed before the report, so the
        // newest survivor is 22 or later.
        EXPECT_GE(last, next + round.reportAfter - 1) << "a reported write was lost";
        for (long slot = 0; slot < SlotCount; ++slot) {
            // Each slot must hold the newest write that falls on it. With four slots and last 10,
            // slot 2 holds 10 - 0 = 10 and slot 3 holds 10 - 3 = 7. An older number means that a
            // commit was lost while a later one survived.
            EXPECT_EQ(held[slot], last - ((last - slot) % SlotCount)) << "slot " << slot;
        }
        EXPECT_TRUE(capture.lines().empty());
        Prefs::Close();
        // Goes on from what survived, not from what the child attempted, so the numbers in the
        // store stay without gaps.
        next = last + 1;
    }
}

// Runs SQL on a store file outside the store, as an older build or another tool would.
std::vector<std::string> RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    std::vector<std::string> rows;
    // Called once per result row: joins the columns with '|' and writes NULL for a missing value.
    // Returning 0 tells sqlite3_exec to go on; another value would abort the query. Statements
    // without rows leave the vector empty.
    auto collect = [](void* out, int columns, char** values, char** /*names*/) {
        std::string row;
        for (int i = 0; i < columns; ++i) {
            row += (i > 0 ? "|" : "") + std::string(values[i] != nullptr ? values[i] : "NULL");
        }
        static_cast<std::vector<std::string>*>(out)->push_back(row);
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), collect, &rows, nullptr), SQLITE_OK) << sql;
    // Runs even after a failed open, because sqlite3_open usually hands back a handle in that case
    // too.
    sqlite3_close(db);
    return rows;
}

TEST_F(PrefsTest, StoreOfTheOlderLayoutKeepsItsValuesInTheNamedTable) {
    fs::create_directories(folder_);
    // Three kinds of row to carry over: a normal value, an empty one, and a NULL, which the older
    // table allowed.
    RunSql(StoreFile(),
           "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);"
           "INSERT INTO prefs VALUES ('coins', '1250'), ('nickname', ''), ('broken', NULL);");

    const LogCapture capture;
    // Opening does the conversion; afterwards the file holds the new table alone.
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(Prefs::GetString("coins"), "1250");
    EXPECT_TRUE(Prefs::HasKey("nickname"));
    // A row without a value was never a stored value.
    EXPECT_FALSE(Prefs::HasKey("broken"));
    ASSERT_TRUE(Prefs::SetString("coins", "1300"));
    Prefs::Close();
    EXPECT_TRUE(capture.lines().empty());

    EXPECT_EQ(RunSql(StoreFile(), "SELECT name FROM sqlite_master WHERE type = 'table'"),
              std::vector<std::string>{"preferences"});
    // "nickname|" ends at the bar because its value is empty, not NULL. The row "broken" was
    // dropped in the conversion.
    EXPECT_EQ(RunSql(StoreFile(), "SELECT key, value FROM preferences ORDER BY key"),
              (std::vector<std::string>{"coins|1300", "nickname|"}));
    // The value column refuses a missing value.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().string().c_str(), &db), SQLITE_OK);
    EXPECT_NE(
        sqlite3_exec(db, "INSERT INTO preferences VALUES ('x', NULL)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(PrefsTest, UnusableStoreFileIsMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        // Fills the path with an unusable file; the folder already exists when this is called.
        std::function<void(const fs::path& file)> spoil;
    };
    const Case cases[] = {
        {"garbage bytes", [](const fs::path& file) { WriteText(file, Garbage(5000, 1)); }},
        {"database header, garbage after",
         [](const fs::path& file) {
             // The length 16 is given so that the zero byte ending the header is included; without
             // it the string would stop one byte short. With the garbage the file is 4096 bytes
             // long.
             WriteText(file, std::string("SQLite format 3\0", 16) + Garbage(4080, 2));
         }},
        {"damaged pages",
         [](const fs::path& file) {
             ASSERT_TRUE(Prefs::Open(file.parent_path().string()));
             // Forty values of 1500 bytes are about 60000 bytes, well over the 16384 that the
             // damage below needs.
             for (int i = 0; i < 40; ++i) {
                 ASSERT_TRUE(Prefs::SetString("key-" + std::to_string(i), Garbage(1500, i)));
             }
             Prefs::Close();
             std::string bytes = ReadText(file);
             ASSERT_GT(bytes.size(), 16384u);
             // Overwrites bytes 4096 to 12287 and keeps the file's length. The header at the start
             // stays intact, so the damage can only be found by looking further in.
             bytes.replace(4096, 8192, Garbage(8192, 3));
             WriteText(file, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = folder_ / c.name;
        const fs::path file = folder / "prefs.sqlite";
        fs::create_directories(folder);
        c.spoil(file);
        // Taken after the spoiling and before the open, to show that the moved file is the same
        // byte for byte.
        const std::string bytes = ReadText(file);

        const LogCapture capture;
        ASSERT_TRUE(Prefs::Open(folder.string()));
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
        EXPECT_NE(capture.lines()[0].text.find(file.string()), std::string::npos);
        EXPECT_NE(capture.lines()[0].text.find("prefs.sqlite.corrupt-1"), std::string::npos);
        EXPECT_TRUE(HoldsBytes(folder / "prefs.sqlite.corrupt-1", bytes));

        // The replacement starts empty: "key-0", stored by the damaged-pages case, is not carried
        // over.
        EXPECT_FALSE(Prefs::HasKey("key-0"));
        ASSERT_TRUE(Prefs::SetString("fresh", "start"));
        ASSERT_TRUE(Prefs::Open(folder.string()));
        EXPECT_EQ(Prefs::GetString("fresh"), "start");
        // Still the one warning from the first open, so the second open found the replacement
        // usable.
        EXPECT_EQ(capture.lines().size(), 1u);
        Prefs::Close();
    }
}

TEST_F(PrefsTest, MovedAsideFilesTakeTheFirstFreeNumber) {
    // Number 1 is taken by a store file and number 2 only by a companion file. A number is free
    // when none of its names exist, so the move must pick 3.
    WriteText(folder_ / "prefs.sqlite.corrupt-1", "earlier copy");
    WriteText(folder_ / "prefs.sqlite.corrupt-2-shm", "earlier companion");
    WriteText(StoreFile(), Garbage(3000, 4));
    WriteText(folder_ / "prefs.sqlite-wal", Garbage(700, 5));
    WriteText(folder_ / "prefs.sqlite-shm", Garbage(900, 6));

    const LogCapture capture;
    ASSERT_TRUE(OpenStore());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(capture.lines()[0].text.find("prefs.sqlite.corrupt-3"), std::string::npos);
    EXPECT_TRUE(HoldsBytes(folder_ / "prefs.sqlite.corrupt-1", "earlier copy"));
    EXPECT_TRUE(HoldsBytes(folder_ / "prefs.sqlite.corrupt-2-shm", "earlier companion"));
    EXPECT_TRUE(HoldsBytes(folder_ / "prefs.sqlite.corrupt-3", Garbage(3000, 4)));
    // The companions move under the same number as the store file. Left in place, they would sit
    // beside a new store they do not belong to.
    EXPECT_TRUE(HoldsBytes(folder_ / "prefs.sqlite.corrupt-3-wal", Garbage(700, 5)));
    EXPECT_TRUE(HoldsBytes(folder_ / "prefs.sqlite.corrupt-3-shm", Garbage(900, 6)));
    EXPECT_FALSE(fs::exists(folder_ / "prefs.sqlite.corrupt-2"));
    EXPECT_TRUE(Prefs::SetString("fresh", "start"));
}

TEST_F(PrefsTest, FolderInPlaceOfTheStoreFileIsMovedAside) {
    fs::create_directories(StoreFile());
    // A file inside shows that the folder is moved with its contents, not emptied or deleted.
    WriteText(StoreFile() / "keep.txt", "kept");

    const LogCapture capture;
    ASSERT_TRUE(OpenStore());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(capture.lines()[0].text.find("prefs.sqlite.corrupt-1"), std::string::npos);
    EXPECT_TRUE(HoldsBytes(folder_ / "prefs.sqlite.corrupt-1" / "keep.txt", "kept"));
    EXPECT_TRUE(Prefs::SetString("fresh", "start"));
    EXPECT_TRUE(fs::is_regular_file(StoreFile()));
}

/// A write the store must refuse, and what its one error line names.
struct RefusedWrite {
    const char* name;
    // Returns the store's own answer, false for a refusal. A plain function pointer takes only
    // lambdas that capture nothing, which lets the table be constexpr.
    bool (*write)();
    // Text the error line must contain: the key concerned, or "all keys".
    const char* logged;
};
// Each entry tries to change or remove "coins", so a caller stores that key first and can then
// check that its old value is still there.
constexpr RefusedWrite RefusedWrites[] = {
    {"SetString", [] { return Prefs::SetString("coins", std::string(20000, '9')); },
     "key \"coins\""},
    {"DeleteKey", [] { return Prefs::DeleteKey("coins"); }, "key \"coins\""},
    {"DeleteAll", [] { return Prefs::DeleteAll(); }, "all keys"},
};

void ExpectOneWriteError(const LogCapture& capture, const RefusedWrite& write,
                         const fs::path& file) {
    // A failed ASSERT leaves this helper only; the calling test carries on with its next check.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
    EXPECT_NE(capture.lines()[0].text.find(file.string()), std::string::npos);
    EXPECT_NE(capture.lines()[0].text.find(write.logged), std::string::npos);
}

TEST_F(PrefsTest, FullDiskRefusesWritesAndKeepsOldValues) {
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Prefs::SetString("coins", "old"));
    const fs::path wal = folder_ / "prefs.sqlite-wal";
    for (const RefusedWrite& write : RefusedWrites) {
        SCOPED_TRACE(write.name);
        const LogCapture capture;
        {
            // Nothing may grow: every commit appends to the WAL.
            const FileSizeLimit limit(fs::file_size(wal));
            ASSERT_TRUE(limit.applied());
            EXPECT_FALSE(write.write());
            // Reading must keep working while the disk is full.
            EXPECT_EQ(Prefs::GetString("coins"), "old");
        }
        ExpectOneWriteError(capture, write, StoreFile());
        EXPECT_EQ(Prefs::GetString("coins"), "old");
    }
    Prefs::Close();
    ASSERT_TRUE(OpenStore());
    // The value is read from a newly opened store, so the refused writes left no trace on disk
    // either.
    EXPECT_EQ(Prefs::GetString("coins"), "old");

    // Once space returns the same store takes writes again.
    {
        const LogCapture capture;
        const FileSizeLimit limit(fs::file_size(wal));
        // The limit ends with this block, and the next write succeeds on the same store without a
        // reopen.
        EXPECT_FALSE(Prefs::SetString("coins", "refused"));
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    EXPECT_TRUE(Prefs::SetString("coins", "new"));
    Prefs::Close();
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(Prefs::GetString("coins"), "new");
}

constexpr const char* RootSkip =
    "running as root, where permission bits do not stop writes; "
    "FullDiskRefusesWritesAndKeepsOldValues covers the refused write";

TEST_F(PrefsTest, ReadOnlyStoreRefusesWritesAndKeepsOldValues) {
    if (RunningAsRoot()) {
        GTEST_SKIP() << RootSkip;
    }
    struct Case {
        const char* name;
        bool folderReadOnly;
    };
    const Case cases[] = {
        {"read-only file", false},
        {"read-only file and folder", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = folder_ / c.name;
        ASSERT_TRUE(Prefs::Open(folder.string()));
        ASSERT_TRUE(Prefs::SetString("coins", "old"));
        Prefs::Close();
        // Done after the close, so that the next open is the one that meets a file it may not
        // write.
        fs::permissions(folder / "prefs.sqlite", fs::perms::owner_read);
        if (c.folderReadOnly) {
            // Search permission is kept so that the file can still be reached, but nothing new can
            // be created beside it.
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        }

        // A store that can only be read still opens; the refusal comes with each write.
        ASSERT_TRUE(Prefs::Open(folder.string()));
        for (const RefusedWrite& write : RefusedWrites) {
            SCOPED_TRACE(write.name);
            // Started after the open, so it counts the line of this write alone.
            const LogCapture capture;
            EXPECT_FALSE(write.write());
            ExpectOneWriteError(capture, write, folder / "prefs.sqlite");
            EXPECT_EQ(Prefs::GetString("coins"), "old");
        }
        Prefs::Close();
    }
}

TEST_F(PrefsTest, UnusableFileInReadOnlyFolderStaysInPlace) {
    if (RunningAsRoot()) {
        GTEST_SKIP() << "running as root, where a read-only folder still allows the move";
    }
    WriteText(StoreFile(), Garbage(2000, 7));
    // Renaming a file needs write permission on its folder, so this blocks the move. It has to
    // follow WriteText, which creates the file in that folder.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);

    const LogCapture capture;
    EXPECT_FALSE(OpenStore());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
    EXPECT_NE(capture.lines()[0].text.find(StoreFile().string()), std::string::npos);
    EXPECT_NE(capture.lines()[0].text.find("could not be moved aside"), std::string::npos);
    // When the move fails the open fails too, and the unreadable file keeps its bytes instead of
    // being overwritten by a new store.
    EXPECT_TRUE(HoldsBytes(StoreFile(), Garbage(2000, 7)));
    EXPECT_FALSE(fs::exists(folder_ / "prefs.sqlite.corrupt-1"));
}

TEST_F(PrefsTest, DefaultFolderFollowsXdgDataHomeElseHome) {
    struct Case {
        const char* name;
        const char* dataHome;  // nullptr: unset
        const char* expected;
    };
    // Only an absolute data home is used, and a trailing slash does not double the separator.
    // Relative, empty and unset all lead to .local/share under HOME.
    const Case cases[] = {
        {"absolute data home", "/srv/data", "/srv/data/vendel"},
        {"absolute data home with slash", "/srv/data/", "/srv/data/vendel"},
        {"relative data home is ignored", "relative/data", "/home/ann/.local/share/vendel"},
        {"empty data home", "", "/home/ann/.local/share/vendel"},
        {"unset data home", nullptr, "/home/ann/.local/share/vendel"},
    };
    const EnvironmentGuard guard;
    EnvironmentGuard::Set("HOME", "/home/ann");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvironmentGuard::Set("XDG_DATA_HOME", c.dataHome);
        // The variable changes between rounds within one process, so the folder must be worked out
        // at each call, not remembered from the first.
        EXPECT_EQ(Prefs::DefaultFolder(), c.expected);
    }
}

}  // namespace
}  // namespace engine::test
