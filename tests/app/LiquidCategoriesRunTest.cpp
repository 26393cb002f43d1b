// The program plays three orders of each pouring category when the remote configuration makes
// it the only one, with the player's realistic liquids off and on.

#include "app/Program.h"

#include "tests/engine/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Ties the number written into the configuration to the name the order line prints for it.
struct CategoryCase {
    const char* name;
    int category;
    // How the order lines name the part's setting.
    const char* settingName;
};

const CategoryCase Categories[] = {
    {"burger", 2, "Burgers"},
    {"horror burger", 9, "Creepy Burgers"},
    {"brew", 10, "Potions"},
};

// Lists the one category in both sequences so that VIP orders use it as well. For 2 and true the
// text holds "Category": 2, a VIP list of [2] and "_isRealisticLiquids": true.
std::string OnlyCategory(int category, bool realistic) {
    const std::string value = std::to_string(category);
    return R"({"_ordersCategoriesUnlockSequence": [{"Category": )" + value +
           R"(, "Levels": 0}], "_vipOrdersCategoriesSequence": [)" + value +
           R"(], "_isRealisticLiquids": )" + (realistic ? "true" : "false") + "}";
}

TEST(LiquidCategoriesRunTest, ThreeOrdersOfTheOnlyCategoryPlayToTheEnd) {
    for (const CategoryCase& c : Categories) {
        for (const bool realistic : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (realistic ? ", realistic" : ", plain"));
            // A new folder for each of the six runs keeps the saves of the plain run from being
            // continued by the realistic one.
            const engine::test::TempFolder folder;
            const fs::path config = folder / "remote.json";
            engine::test::WriteText(config, OnlyCategory(c.category, realistic));
            app::Options options;
            options.headless = true;
            options.autoplayOrders = 3;
            options.seed = 1;
            options.remoteConfigPath = config.string();
            options.dataDir = (folder / "saves").string();
            std::ostringstream out;
            std::ostringstream err;
            ASSERT_EQ(app::RunProgram(options, out, err), app::ExitOk) << err.str() << out.str();
            // The colon and space before the name keep similar names apart: "Creepy Burgers: "
            // does not satisfy the pattern for Burgers, because there the word follows "Creepy "
            // and not a colon.
            const std::regex order("^order \\d+: .*: " + std::string(c.settingName) + ": ");
            int orders = 0;
            std::istringstream lines(out.str());
            for (std::string line; std::getline(lines, line);) {
                // Other printed lines are passed over. Each order line must name the category, and
                // the count afterwards makes sure there were lines to check, since a loop over
                // none would pass.
                if (line.starts_with("order ")) {
                    EXPECT_TRUE(std::regex_search(line, order)) << line;
                    ++orders;
                }
            }
            EXPECT_EQ(orders, 3) << out.str();
        }
    }
}

}  // namespace
