#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsTest, ReadsEveryOption) {
    const auto parsed = app::ParseOptions(
        {"--headless", "--seconds", "2.5", "--autoplay", "3", "--data-dir", "/tmp/v"});
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const app::Options& options = parsed.value();
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.autoplayOrders, 3);
    EXPECT_EQ(options.dataDir, "/tmp/v");
}

TEST(OptionsTest, RefusesBadArguments) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"unknown option", {"--fast"}},
        {"seconds without value", {"--seconds"}},
        {"seconds not a number", {"--seconds", "ten"}},
        {"negative seconds", {"--seconds", "-1"}},
        {"trailing junk", {"--seconds", "5s"}},
        {"infinite seconds", {"--seconds", "inf"}},
        {"autoplay fraction", {"--autoplay", "1.5"}},
        {"empty data dir", {"--data-dir", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(app::ParseOptions(c.args).ok());
    }
}

}  // namespace
