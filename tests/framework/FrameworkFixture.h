#pragma once

// Shared by framework tests: a fresh headless engine per test with its preferences in a fresh
// temporary folder, and restarts that keep the preferences, as a second launch would.

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace PlexaTools::test {

namespace fs = std::filesystem;

class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vendel-framework-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        ASSERT_TRUE(engine::Prefs::Open(PrefsFolder().string()));
        engine::Engine::Init();
    }

    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        std::error_code error;
        fs::remove_all(folder_, error);
    }

    // A new launch on the same device: the engine and every loaded record start again, the
    // preferences stay.
    void Relaunch() {
        engine::Engine::Shutdown();
        engine::Engine::Init();
    }

    // One frame of 1/60 s.
    void Step() { engine::Engine::Step(1.0 / 60.0); }

    fs::path PrefsFolder() const { return folder_ / "prefs"; }
    // A content folder of the test's own, for settings files.
    fs::path ContentFolder() const { return folder_ / "content"; }

    fs::path folder_;
};

}  // namespace PlexaTools::test
