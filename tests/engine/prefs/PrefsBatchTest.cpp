/*
 * Checks ReadString, which returns a missing key and a failed read as different results, and
 * SetStrings, which commits several keys as one unit. Failures are provoked by hiding the table,
 * by capping file growth and by closing the store, and the log lines each one leaves are counted.
 * The last test forks a writer, kills it at changing points and requires every slot to come from
 * the same batch. Each round there continues from the batch number that survived the round before.
 */
#include "engine/prefs/Prefs.h"

#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/engine/prefs/StoreTamper.h"

#include "engine/core/Log.h"
#include "engine/core/Result.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Reads that tell a missing key from a failed read, and writes of several keys at once.
namespace engine::test {
namespace {

TEST_F(PrefsTest, ReadStringTellsAnAbsentKeyFromAFailedRead) {
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Prefs::SetString("coins", "40"));
    ASSERT_TRUE(Prefs::SetString("empty", ""));
    const LogCapture capture;
    struct Case {
        const char* name;
        const char* key;
        std::optional<std::string> value;
    };
    // The three outcomes of a good read: a value, a stored empty string, and no value at all. The
    // last two differ only in whether the optional is filled.
    const Case cases[] = {
        {"stored", "coins", "40"},
        {"stored empty", "empty", ""},
        {"absent", "level", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<std::optional<std::string>> read = Prefs::ReadString(c.key);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value(), c.value);
    }

    {
        // Reads fail only while `hidden` lives. The block ends it, and the store, never closed in
        // between, then reads "40" again.
        const HiddenPreferencesTable hidden(StoreFile());
        const Result<std::optional<std::string>> failed = Prefs::ReadString("coins");
        ASSERT_FALSE(failed.ok());
        EXPECT_NE(failed.error().find("key \"coins\""), std::string::npos) << failed.error();
        EXPECT_NE(failed.error().find(StoreFile().string()), std::string::npos) << failed.error();
        // The old answers cannot tell this from a missing key.
        EXPECT_EQ(Prefs::GetString("coins", "fallback"), "fallback");
    }
    // Two calls failed above but they left one Error line. ReadString on the closed store below
    // adds none either: it hands its failure back in the result.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(Prefs::ReadString("coins").value(), std::optional<std::string>("40"));

    Prefs::Close();
    const Result<std::optional<std::string>> closed = Prefs::ReadString("coins");
    ASSERT_FALSE(closed.ok());
    EXPECT_NE(closed.error().find("no store is open"), std::string::npos);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(PrefsTest, BatchWritesEveryKeyOrNone) {
    using Entries = std::vector<std::pair<std::string, std::string>>;
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Prefs::SetString("coins", "old"));
    ASSERT_TRUE(Prefs::SetString("level", "1"));
    // Mixes two overwrites, a new key and a repeat: four entries for three keys, with "level"
    // going 1, 2, 3.
    const Entries batch = {{"coins", "new"}, {"level", "2"}, {"fresh", "x"}, {"level", "3"}};
    {
        const LogCapture capture;
        ASSERT_TRUE(Prefs::SetStrings(batch));
        // An empty batch counts as a success and logs nothing.
        ASSERT_TRUE(Prefs::SetStrings(Entries{}));
        EXPECT_TRUE(capture.lines().empty());
    }
    Prefs::Close();
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(Prefs::GetString("coins"), "new");
    // A key given twice keeps its last value.
    EXPECT_EQ(Prefs::GetString("level"), "3");
    EXPECT_EQ(Prefs::GetString("fresh"), "x");

    // The long first value cannot fit under the size limit below. "level" is small, so finding it
    // still at 3 shows that the batch was refused as a whole.
    const Entries refused = {{"coins", std::string(20000, '9')}, {"level", "4"}};
    const fs::path wal = folder_ / "prefs.sqlite-wal";
    {
        const LogCapture capture;
        {
            // Capped at the WAL's present size, the commit has no room to append. The inner block
            // lifts the cap before the log is checked.
            const FileSizeLimit limit(fs::file_size(wal));
            ASSERT_TRUE(limit.applied());
            EXPECT_FALSE(Prefs::SetStrings(refused));
        }
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
        EXPECT_NE(capture.lines()[0].text.find("keys \"coins\", \"level\""), std::string::npos)
            << capture.lines()[0].text;
    }
    EXPECT_EQ(Prefs::GetString("coins"), "new");
    EXPECT_EQ(Prefs::GetString("level"), "3");
    // The refused batch left no transaction open behind it.
    EXPECT_TRUE(Prefs::SetStrings(Entries{{"level", "5"}}));
    {
        const HiddenPreferencesTable hidden(StoreFile());
        const LogCapture capture;
        EXPECT_FALSE(Prefs::SetStrings(Entries{{"coins", "lost"}, {"level", "6"}}));
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    Prefs::Close();
    // Reading after a reopen shows what reached the disk: "5" from the batch that was accepted,
    // and nothing from the one that failed while the table was hidden.
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(Prefs::GetString("coins"), "new");
    EXPECT_EQ(Prefs::GetString("level"), "5");

    Prefs::Close();
    const LogCapture capture;
    EXPECT_FALSE(Prefs::SetStrings(Entries{{"coins", "1"}}));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].text.find("no store is open"), std::string::npos);
}

// Batch n writes every slot with a value naming n and the slot.
std::string BatchValue(long batch, long slot) {
    // Slot 2 of batch 5 gives "batch-5:", then 3000 times 'c', then ":2". A value cut short or
    // stored under another slot's key cannot compare equal.
    return "batch-" + std::to_string(batch) + ":" +
           std::string(3000, static_cast<char>('a' + slot)) + ":" + std::to_string(slot);
}

// Never returns: writes batch n = first, first + 1, ... until killed, and reports on `ready` once
// `reportAfter` batches have committed.
[[noreturn]] void RunBatchWriter(const std::string& folder, long first, long reportAfter,
                                 int ready) {
    // Leaves through _exit because the forked child shares the test runner's exit handlers and
    // must not run them. The codes tell a failed open (2), a refused batch (3) and a failed report
    // (4) apart.
    if (!Prefs::Open(folder)) {
        _exit(2);
    }
    for (long batch = first;; ++batch) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (long slot = 0; slot < SlotCount; ++slot) {
            entries.emplace_back(SlotKey(slot), BatchValue(batch, slot));
        }
        if (!Prefs::SetStrings(entries)) {
            _exit(3);
        }
        // Counts committed batches: with first 7 and reportAfter 3 the report follows batch 9. The
        // loop then carries on, so the kill can land inside a later batch.
        if (batch - first + 1 == reportAfter) {
            const char done = 1;
            if (::write(ready, &done, 1) != 1) {
                _exit(4);
            }
        }
    }
}

TEST_F(PrefsTest, KilledBatchWriterLeavesEveryKeyOfOneBatch) {
    const long reportAfters[] = {1, 2, 3, 5, 8, 13};
    long next = 0;
    for (const long reportAfter : reportAfters) {
        SCOPED_TRACE("killed after " + std::to_string(reportAfter) + " batches");
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        // This test has no store open at the fork, since it opens one only after the kill and
        // closes it at the end of the round. An SQLite connection must not be carried across a
        // fork.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipeEnds[0]);
            RunBatchWriter(folder_.string(), next, reportAfter, pipeEnds[1]);
        }
        ChildProcess child(pid);
        close(pipeEnds[1]);
        char ready = 0;
        const ssize_t got = read(pipeEnds[0], &ready, 1);
        close(pipeEnds[0]);
        ASSERT_EQ(got, 1) << "the writer stopped before reporting";
        const int status = child.Kill();
        // Death by SIGKILL shows the writer was still at work, not already gone through one of its
        // own exits.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        ASSERT_TRUE(OpenStore());
        const std::string first = Prefs::GetString(SlotKey(0));
        ASSERT_EQ(first.rfind("batch-", 0), 0u) << "slot 0 holds no whole value";
        // Skips the six characters of "batch-"; atol stops at the colon after the number.
        const long batch = std::atol(first.substr(6).c_str());
        // With next 7 and reportAfter 3, batch 9 was committed before the report, so 9 is the
        // least that may be found. A higher number is fine, as the writer kept going.
        EXPECT_GE(batch, next + reportAfter - 1) << "a reported batch was lost";
        for (long slot = 0; slot < SlotCount; ++slot) {
            // Slot 0 names the batch and the other slots must match it, so a batch applied in part
            // shows up as a mismatch here.
            EXPECT_EQ(Prefs::GetString(SlotKey(slot)), BatchValue(batch, slot)) << "slot " << slot;
        }
        Prefs::Close();
        next = batch + 1;
    }
}

}  // namespace
}  // namespace engine::test
