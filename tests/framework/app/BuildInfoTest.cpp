/*
 * Checks the static build information against a settings file written into a temporary content
 * folder. The asset is loaded on first use and then shared for the rest of the engine run, so
 * changes made through LoadOrCreate or Edit show at the next read. A test therefore writes its
 * file before it touches either class.
 */
#include "framework/app/BuildInfo.h"

#include "framework/app/BuildInfoData.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace PlexaTools::test {
namespace {

namespace fs = std::filesystem;

/// A fresh engine whose content folder holds only what the test writes.
class BuildInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so this has to be a writable string, and it holds
        // the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "vendel-buildinfo-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::create_directories(folder_ / "settings");
        engine::Engine::Init();
        engine::Application::SetContentPath(folder_.string());
    }

    void TearDown() override {
        engine::Engine::Shutdown();
        // With an error code remove_all reports failure without throwing, so a failed cleanup does
        // not fail the test.
        std::error_code error;
        fs::remove_all(folder_, error);
    }

    void WriteAsset(const std::string& text) const {
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // before anything loads it.
        std::ofstream(folder_ / "settings" / "BuildInfoData.json") << text;
    }

    fs::path folder_;
};

TEST_F(BuildInfoTest, FormatedVersionJoinsTheFourNumbers) {
    struct Case {
        const char* name;
        const char* applicationVersion;
        const char* expected;
    };
    // Revision 15 is appended to the first three numbers. "1.0" yields no version, which leaves
    // the bare "v".
    const Case cases[] = {
        {"three numbers", "2.0.1", "v2.0.1.15"},
        {"fourth number replaced", "2.0.1.9", "v2.0.1.15"},
        {"no build number", "1.0", "v"},
    };
    WriteAsset(R"({"_revision":15,"CommitId":"9f1c2ab"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loaded asset is the one the build information reads.
        BuildInfoData::LoadOrCreate().SetApplicationVersion(c.applicationVersion);
        const engine::LogCapture capture;
        EXPECT_EQ(BuildInfo::FormatedVersion(), c.expected);
    }
    EXPECT_EQ(BuildInfo::CommitId(), "9f1c2ab");
}

TEST_F(BuildInfoTest, MissingAssetIsMadeEmptyInMemory) {
    const engine::LogCapture capture;
    EXPECT_EQ(BuildInfo::CommitId(), "");
    const std::optional<VersionNumber> version = BuildInfo::Version();
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->revisionNumber, 0);
    // The build's version has three numbers; the revision 0 is appended.
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v" + engine::Application::version() + ".0");
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(BuildInfoTest, EditorChangesTheAssetInUse) {
    WriteAsset(R"({"_revision":1})");
    BuildInfoData::LoadOrCreate().SetApplicationVersion("1.4.2");
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v1.4.2.1");

    // The editor works on the asset already in use, so the version text set above stays and just
    // the last number changes from 1 to 37.
    BuildInfo::Edit().SetRevision(37).SetCommitId("abc").Save();
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v1.4.2.37");
    EXPECT_EQ(BuildInfo::CommitId(), "abc");
}

TEST_F(BuildInfoTest, AssetOfAnEarlierEngineRunIsLoadedAgain) {
    WriteAsset(R"({"_revision":4})");
    // Changed in memory without Save. The file still says 4, and that is what the next engine run
    // reads.
    BuildInfo::Edit().SetRevision(90);
    engine::Engine::Shutdown();
    engine::Engine::Init();
    engine::Application::SetContentPath(folder_.string());
    BuildInfoData::LoadOrCreate().SetApplicationVersion("3.2.1");
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v3.2.1.4");
}

}  // namespace
}  // namespace PlexaTools::test
