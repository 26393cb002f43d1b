// A remote configuration that opens only one of the sorting and sweets categories plays three
// whole orders of it through the program, as `vendel --remote-config` does.

#include "app/Program.h"

#include "tests/engine/TestFiles.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Keeps whole lines that begin with "order ", so the word further along a line doesn't count.
std::vector<std::string> OrderLines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("order ")) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(SweetsFamilyRunTest, EachCategoryAloneIsPlayedForThreeOrders) {
    struct Case {
        const char* name;
        int category;
        const char* shownName;
    };
    // Pairs each category number with the label its order lines must show, which can differ from
    // the case's name: category 16 prints "Candy Shop:".
    const Case cases[] = {
        {"sorting", 12, "Sorting:"},
        {"sweets", 4, "Sweets:"},
        {"candy shovel", 16, "Candy Shop:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one category's saves from carrying into the next run.
        const engine::test::TempFolder folder;
        const std::string category = std::to_string(c.category);
        // For category 12 this writes one unlock entry with "Levels" 0 and a VIP list of [12], so
        // VIP orders are confined to the same category as common ones.
        engine::test::WriteText(folder / "remote.json",
                                R"({"_ordersCategoriesUnlockSequence": [{"Category": )" + category +
                                    R"(, "Levels": 0}], "_vipOrdersCategoriesSequence": [)" +
                                    category + "]}");
        app::Options options;
        options.headless = true;
        options.autoplayOrders = 3;
        options.seed = 1;
        options.dataDir = (folder / "saves").string();
        options.remoteConfigPath = (folder / "remote.json").string();
        std::ostringstream out;
        std::ostringstream err;
        int code = -1;
        {
            // Lives only around the run, so the error count belongs to this case alone.
            const engine::LogCapture capture;
            code = app::RunProgram(options, out, err);
            EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u) << out.str();
        }
        EXPECT_EQ(code, app::ExitOk) << out.str() << err.str();
        const std::vector<std::string> orders = OrderLines(out.str());
        // Comes before the loop, which would pass without checking anything if no order had been
        // printed.
        ASSERT_EQ(orders.size(), 3u) << out.str();
        for (const std::string& line : orders) {
            EXPECT_NE(line.find(c.shownName), std::string::npos) << line;
        }
    }
}

}  // namespace
