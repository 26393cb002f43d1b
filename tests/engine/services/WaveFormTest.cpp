/*
 * Checks how a WaveForm is loaded by name through Resources and played through Haptics. Each test
 * writes its own JSON file under the haptics folder of a temporary content path, loads it, and
 * looks at the result together with the log.
 */
#include "engine/services/WaveForm.h"

#include "engine/services/Haptics.h"
#include "engine/services/HapticsRecorder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine {
namespace {

class WaveFormTest : public test::EngineFixture {
protected:
    // Each engine run starts from the default content folder.
    void SetUp() override {
        EngineFixture::SetUp();
        // WriteText does not create folders, so this one has to exist before the first Write.
        std::filesystem::create_directories(folder / "haptics");
        Application::SetContentPath(folder.path().string());
    }

    // The name given here is the one later passed to Resources::Load, without folder or extension.
    void Write(const std::string& name, const std::string& text) {
        test::WriteText(folder / ("haptics/" + name + ".json"), text);
    }

    test::TempFolder folder;
};

TEST_F(WaveFormTest, LoadsPatternTextAndFallback) {
    struct Case {
        const char* name;
        const char* file;
        const char* pattern;
        Impact fallback;
    };
    // A pattern may be text or a JSON value, which is stored without its spaces. The fallback may
    // be a name or a number, where 4 gives Rigid, and is Light when left out.
    const Case cases[] = {
        {"text", R"({"pattern": "tick-tock", "fallback": "Heavy"})", "tick-tock", Impact::Heavy},
        {"JSON pattern kept as compact text",
         R"({"pattern": {"Pattern": [ {"Time": 0.5} ]}, "fallback": 4})",
         R"({"Pattern":[{"Time":0.5}]})", Impact::Rigid},
        {"fallback left out", R"({"pattern": "p"})", "p", Impact::Light},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.file);
        const LogCapture log;
        const WaveForm* wave = Resources::Load<WaveForm>(c.name);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->patternText(), c.pattern);
        EXPECT_EQ(wave->fallback(), c.fallback);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(WaveFormTest, MalformedFileLogsOneErrorAndMissingOneIsQuiet) {
    // In order: cut-off JSON, a root that is not an object, no pattern, an unknown fallback name,
    // and a fallback number out of range.
    const char* malformed[] = {
        R"({"pattern": )",
        R"(["p"])",
        R"({"fallback": "Heavy"})",
        R"({"pattern": "p", "fallback": "Thud"})",
        R"({"pattern": "p", "fallback": 99})",
    };
    int index = 0;
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        // A new name for each text, so no row can get the result of an earlier load.
        const std::string name = "bad" + std::to_string(index++);
        Write(name, text);
        const LogCapture log;
        EXPECT_EQ(Resources::Load<WaveForm>(name), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, name));
    }
    const LogCapture log;
    EXPECT_EQ(Resources::Load<WaveForm>("absent"), nullptr);
    // A missing file also gives null but logs nothing, unlike a malformed one.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(WaveFormTest, PlaysAsAPatternOnce) {
    Write("pour", R"({"pattern": "pour-pattern", "fallback": "Soft"})");
    const WaveForm* wave = Resources::Load<WaveForm>("pour");
    ASSERT_NE(wave, nullptr);
    const HapticsRecorder recorder;
    Haptics::Play(*wave);
    // One record only: the fallback travels as an argument of the pattern call and is not played
    // as a call of its own.
    ASSERT_EQ(recorder.calls().size(), 1u);
    EXPECT_EQ(recorder.calls()[0].call, "PlayPattern");
    EXPECT_EQ(recorder.calls()[0].arguments,
              (std::vector<std::string>{"pour-pattern", "Soft", "", "", "-1"}));
}

}  // namespace
}  // namespace engine
