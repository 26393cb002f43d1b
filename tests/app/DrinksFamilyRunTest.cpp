// The drinks family's categories played alone from a remote configuration: three orders of the
// category, each served to its end by the built-in player.

#include "app/Options.h"
#include "app/Program.h"

#include "tests/engine/TestFiles.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The search goes on one character after the start of the last match, not after its end, so
// overlapping matches count too: "aa" is found twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Each case runs the whole program in a folder of its own, so neither saves nor settings pass from
// one category to the next.
TEST(DrinksFamilyRunTest, EachCategoryAloneIsPlayedForThreeOrders) {
    struct Case {
        const char* name;
        int category;
        // How the order line names the part.
        const char* part;
    };
    const Case cases[] = {
        {"juice", 3, "Smoothies: "},
        {"drinks", 8, "Drinks: "},
        {"fresh", 11, "Fresh Juice: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::test::TempFolder folder;
        const fs::path config = folder / "remote.json";
        const std::string category = std::to_string(c.category);
        // The category goes into both the ordinary and the VIP sequence, so a VIP order cannot
        // bring in another one. For juice both lists hold just 3, the ordinary entry with "Levels"
        // 0.
        engine::test::WriteText(
            config, R"({"_ordersCategoriesUnlockSequence": [{"Category": )" + category +
                        R"(, "Levels": 0}], "_vipOrdersCategoriesSequence": [)" + category + "]}");
        app::Options options;
        options.headless = true;
        options.dataDir = (folder / "saves").string();
        options.seed = 1;
        options.autoplayOrders = 3;
        options.remoteConfigPath = config.string();
        std::ostringstream out;
        std::ostringstream err;
        // Starts at a value that is not a success, and is declared outside the block because the
        // capture ends before the checks are made.
        int code = -1;
        {
            const engine::LogCapture capture;
            code = app::RunProgram(options, out, err);
        }
        const std::string text = out.str();
        EXPECT_EQ(code, app::ExitOk) << text << err.str();
        // The trailing space matters: the closing "played 3 orders" has an s after "order" and is
        // not counted, so 3 means three order lines. The next check wants the category's name
        // equally often, once for each order.
        EXPECT_EQ(Occurrences(text, "order "), 3u) << text;
        EXPECT_EQ(Occurrences(text, c.part), 3u) << text;
        EXPECT_NE(text.find("vendel: autoplay: played 3 orders"), std::string::npos) << text;
    }
}

}  // namespace
