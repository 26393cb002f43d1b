/*
 * Checks how a dotted application version and a separately stored revision become one four-number
 * version. Version works this out at each read: the first three numbers come from the text, the
 * fourth from the revision, and unusable text gives no value and one warning. The engine runs
 * around each test.
 */
#include "framework/app/BuildInfoData.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace PlexaTools::test {
namespace {

constexpr const char* ParseWarning = "Failed to parse the application version.";

class BuildInfoDataTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Init(); }
    void TearDown() override { engine::Engine::Shutdown(); }
};

TEST_F(BuildInfoDataTest, VersionTakesTheRevisionAsItsFourthNumber) {
    struct Case {
        const char* name;
        const char* applicationVersion;
        std::optional<VersionNumber> expected;
    };
    const Case cases[] = {
        {"three numbers", "2.0.1", VersionNumber{2, 0, 1, 15}},
        {"fourth number replaced", "2.0.1.9", VersionNumber{2, 0, 1, 15}},
        {"large numbers", "10.20.2147483647", VersionNumber{10, 20, 2147483647, 15}},
        {"two numbers have no build", "1.0", std::nullopt},
        {"one number", "3", std::nullopt},
        {"five numbers", "1.2.3.4.5", std::nullopt},
        {"not a number", "1.2.beta", std::nullopt},
        {"negative", "1.-2.3", std::nullopt},
        {"empty part", "1..3", std::nullopt},
        {"trailing dot", "1.2.3.", std::nullopt},
        {"too large", "1.2.2147483648", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildInfoData data;
        data.SetRevision(15);
        data.SetApplicationVersion(c.applicationVersion);
        // Starts after the setters, so the count below covers the read alone.
        const engine::LogCapture capture;
        EXPECT_EQ(data.Version(), c.expected);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.expected ? 0u : 1u);
        if (!c.expected) {
            EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, ParseWarning));
        }
    }
}

TEST_F(BuildInfoDataTest, UnusableVersionLogsAtEveryRead) {
    BuildInfoData data;
    data.SetApplicationVersion("1.0");
    const engine::LogCapture capture;
    EXPECT_EQ(data.Version(), std::nullopt);
    EXPECT_EQ(data.Version(), std::nullopt);
    // Neither the failure nor its warning is remembered, so two reads give two warnings.
    EXPECT_EQ(capture.CountContaining(engine::LogLevel::Warning, ParseWarning), 2u);
}

TEST_F(BuildInfoDataTest, NewRevisionIsTakenAtTheNextRead) {
    BuildInfoData data;
    data.SetApplicationVersion("1.4.2");
    data.SetRevision(37);
    EXPECT_EQ(data.Version(), (VersionNumber{1, 4, 2, 37}));
    data.SetRevision(38);
    EXPECT_EQ(data.Revision(), 38);
    // A version kept from the first read would still end in 37.
    EXPECT_EQ(data.Version(), (VersionNumber{1, 4, 2, 38}));
}

TEST_F(BuildInfoDataTest, ApplicationVersionIsThePlatformsByDefault) {
    const BuildInfoData data;
    // Without a call to SetApplicationVersion the text comes from the engine.
    EXPECT_EQ(data.ApplicationVersion(), engine::Application::version());
}

}  // namespace
}  // namespace PlexaTools::test
