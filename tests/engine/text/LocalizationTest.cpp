/*
 * Checks how Localization turns keys into words using settings/Localization.json under the content
 * folder. Get returns the key itself when the table has no text for it. The table is read once, on
 * the first Get after a start or a Reload, and then kept in memory. Tests that need their own
 * table therefore point the content folder at a temporary one before that first Get.
 */
#include "engine/text/Localization.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Keeps a list of temporary folders because one test may call UseTable several times, each call
// making a new folder.
class LocalizationTest : public test::EngineFixture {
protected:
    // Each engine run starts from the shipped content folder.
    void TearDown() override {
        // The base fixture is torn down first, while the folders still exist.
        EngineFixture::TearDown();
        for (const fs::path& folder : folders_) {
            fs::remove_all(folder);
        }
    }

    // Points the content folder at a fresh one holding only this table.
    void UseTable(const std::string& text) {
        std::string pattern = (fs::temp_directory_path() / "vendel-l10n-XXXXXX").string();
        // mkdtemp writes the final name into pattern, so the path is built only after this call.
        // ASSERT_NE returns from this helper alone, which is why the helper returns void.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // The folder is listed before anything is written to it, so TearDown removes it even if a
        // later step throws.
        const fs::path folder = folders_.emplace_back(pattern);
        fs::create_directories(folder / "settings");
        std::ofstream(folder / "settings" / "Localization.json") << text;
        Application::SetContentPath(folder.string());
    }

private:
    std::vector<fs::path> folders_;
};

TEST_F(LocalizationTest, ShippedTableHasTheGameWords) {
    // Capturing starts before the first Get, so messages from reading the table would be counted
    // too.
    const LogCapture log;
    EXPECT_EQ(Localization::Get("day"), "Day");
    EXPECT_EQ(Localization::Get("start"), "Start");
    EXPECT_EQ(Localization::Get("vibration"), "Vibration");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalizationTest, MissingKeyReturnsTheKeyQuietly) {
    const LogCapture log;
    // An unknown key is no error: the key is returned as the text and nothing is logged.
    EXPECT_EQ(Localization::Get("night"), "night");
    EXPECT_EQ(Localization::Get(""), "");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalizationTest, BrokenTablesFallBackToKeysWithOneLine) {
    struct Case {
        const char* name;
        const char* text;
        LogLevel level;
        const char* start;
    };
    // The first two tables are unusable as a whole, so even "start" falls back to its key, with an
    // error. In the third only the number is dropped: "day" falls back, "start" still gives "Go",
    // and a warning is enough.
    const Case cases[] = {
        {"not JSON", "{ \"day\": ", LogLevel::Error, "start"},
        {"not an object", "[\"Day\"]", LogLevel::Error, "start"},
        {"a value that is not text", "{\"day\": 3, \"start\": \"Go\"}", LogLevel::Warning, "Go"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseTable(c.text);
        // Forgets the table of the previous case. Reading waits for the next Get, which is why the
        // capture made after this line still sees the message.
        Localization::Reload();
        const LogCapture log;
        EXPECT_EQ(Localization::Get("day"), "day");
        EXPECT_EQ(Localization::Get("start"), c.start);
        // Two lookups give one line, so a failed read is remembered and not tried again on each
        // Get.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, c.level);
        EXPECT_NE(log.lines()[0].text.find("Localization.json"), std::string::npos);
    }
}

TEST_F(LocalizationTest, TableIsReadAgainInTheNextRun) {
    UseTable("{\"day\": \"Tag\"}");
    // Copied, because the path is needed again after the restart has put the content folder back
    // to the shipped one.
    const std::string folder = Application::contentPath();
    EXPECT_EQ(Localization::Get("day"), "Tag");
    // Replaces the file while the table is in memory. The next Get still answers "Tag", and the
    // new text shows only after the restart.
    std::ofstream(folder + "/settings/Localization.json") << "{\"day\": \"Dia\"}";
    EXPECT_EQ(Localization::Get("day"), "Tag");
    Engine::Shutdown();
    Engine::Init(Seed);
    Application::SetContentPath(folder);
    EXPECT_EQ(Localization::Get("day"), "Dia");
}

}  // namespace
}  // namespace engine
