/*
 * Checks that a data folder has one lock holder at a time, that a folder which cannot hold the
 * lock is reported as unusable, and that a killed process does not keep its hold. The tests judge
 * Acquire by its status, its lock pointer and its reason. The last one forks a child that takes
 * the lock and reports through a pipe, so the parent tries the folder only once the child has
 * answered.
 */
#include "engine/prefs/DataFolderLock.h"

#include "tests/engine/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::DataFolderLock;
using Status = DataFolderLock::Status;

TEST(DataFolderLockTest, OneHolderAtATimeAndTheFolderFreesWithIt) {
    const engine::test::TempFolder folder;
    const std::string path = folder.path().string();
    auto first = DataFolderLock::Acquire(path);
    ASSERT_EQ(first.status, Status::Held) << first.reason;
    ASSERT_NE(first.lock, nullptr);
    EXPECT_EQ(first.lock->folder(), path);
    EXPECT_TRUE(fs::is_regular_file(folder / DataFolderLock::FileName));

    // A second open of the lock file is refused even in the same process.
    const auto second = DataFolderLock::Acquire(path);
    EXPECT_EQ(second.status, Status::Busy);
    EXPECT_EQ(second.lock, nullptr);

    // Destroying the lock object is what frees the folder; the refused second attempt, still in
    // scope, must not keep it busy.
    first.lock.reset();
    EXPECT_EQ(DataFolderLock::Acquire(path).status, Status::Held);
}

TEST(DataFolderLockTest, FolderThatCannotHoldTheLockIsUnusable) {
    const engine::test::TempFolder folder;
    engine::test::WriteText(folder / "file", "not a folder");
    const fs::path readOnly = folder / "read-only";
    fs::create_directory(readOnly);
    // Read and search bits stay but writing is gone, so the lock file cannot be created inside.
    chmod(readOnly.c_str(), 0555);
    struct Case {
        const char* name;
        fs::path folder;
        bool skipAsRoot;
    };
    const Case cases[] = {
        {"a missing folder", folder / "missing", false},
        {"a file", folder / "file", false},
        {"a folder under a file", folder / "file" / "saves", false},
        {"a read-only folder", readOnly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.skipAsRoot && engine::test::RunningAsRoot()) {
            continue;  // root writes through the permission bits
        }
        const auto attempt = DataFolderLock::Acquire(c.folder.string());
        EXPECT_EQ(attempt.status, Status::Unusable);
        EXPECT_EQ(attempt.lock, nullptr);
        EXPECT_FALSE(attempt.reason.empty());
    }
    chmod(readOnly.c_str(), 0755);
}

TEST(DataFolderLockTest, KilledHolderNeverBlocksTheNextStart) {
    const engine::test::TempFolder folder;
    const std::string path = folder.path().string();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child holds the folder until it is killed.
        const auto held = DataFolderLock::Acquire(path);
        const char answer = held.status == Status::Held ? 'y' : 'n';
        [[maybe_unused]] const ssize_t written = write(ready[1], &answer, 1);
        // The child must never leave this loop: it would run the rest of the test as a second copy
        // of the process, cleaning up the parent's folder.
        for (;;) {
            pause();
        }
    }
    engine::test::ChildProcess child(pid);
    // With the parent's write end closed, a child that dies early makes the read below return 0
    // instead of blocking for good.
    close(ready[1]);
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    ASSERT_EQ(answer, 'y');
    EXPECT_EQ(DataFolderLock::Acquire(path).status, Status::Busy);

    child.Kill();
    // The lock file stays behind; the lock does not.
    EXPECT_TRUE(fs::is_regular_file(folder / DataFolderLock::FileName));
    // The leftover file alone must not count as a holder, or a crash would shut the folder until
    // someone deleted it.
    EXPECT_EQ(DataFolderLock::Acquire(path).status, Status::Held);
}

}  // namespace
