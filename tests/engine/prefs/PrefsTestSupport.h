#pragma once

#include "tests/engine/TestFiles.h"

#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::test {

namespace fs = std::filesystem;

// Compares by value but reports sizes only: the bytes compared are mostly binary.
inline ::testing::AssertionResult HoldsBytes(const fs::path& path, const std::string& expected) {
    if (!fs::is_regular_file(path)) {
        return ::testing::AssertionFailure() << path << " is missing";
    }
    const std::string actual = ReadText(path);
    if (actual != expected) {
        return ::testing::AssertionFailure()
               << path << " holds " << actual.size() << " bytes that differ from the "
               << expected.size() << " expected";
    }
    return ::testing::AssertionSuccess();
}

// Deterministic bytes that no SQLite header starts with.
inline std::string Garbage(std::size_t size, int seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 37 + static_cast<std::size_t>(seed) * 11 + 5) % 251);
    }
    return bytes;
}

inline bool RunningAsRoot() {
    return geteuid() == 0;
}

/// Kills and reaps a forked writer however the test leaves.
class ChildProcess {
public:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    ~ChildProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Kills the child and returns its wait status.
    int Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return status;
    }

private:
    pid_t pid_;
};

/// Restores XDG_DATA_HOME and HOME as the test found them.
class EnvironmentGuard {
public:
    EnvironmentGuard() : dataHome_(Get("XDG_DATA_HOME")), home_(Get("HOME")) {}
    ~EnvironmentGuard() {
        Restore("XDG_DATA_HOME", dataHome_);
        Restore("HOME", home_);
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

    static void Set(const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    }

private:
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        Set(name, value ? value->c_str() : nullptr);
    }

    std::optional<std::string> dataHome_;
    std::optional<std::string> home_;
};

/// A fresh data folder per test; the store is closed and the folder removed afterwards.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vendel-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }

    void TearDown() override {
        Prefs::Close();
        // Tests may leave parts read-only; give them back before removing.
        std::error_code error;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, error);
        for (const auto& entry : fs::recursive_directory_iterator(folder_, error)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
        fs::remove_all(folder_, error);
    }

    fs::path StoreFile() const { return folder_ / "prefs.sqlite"; }
    bool OpenStore() const { return Prefs::Open(folder_.string()); }

    fs::path folder_;
};

// The crash tests write their values over these few keys.
inline constexpr int SlotCount = 5;
inline std::string SlotKey(long write) {
    return "slot-" + std::to_string(write % SlotCount);
}

}  // namespace engine::test
