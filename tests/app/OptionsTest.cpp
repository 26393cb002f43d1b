#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsTest, ReadsEveryOption) {
    const auto parsed = app::ParseOptions({"--headless", "--seconds", "2.5", "--autoplay", "3",
                                           "--data-dir", "/tmp/v", "--remote-config",
                                           "/tmp/rc.json", "--seed", "18446744073709551615"});
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const app::Options& options = parsed.value();
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.autoplayOrders, 3);
    EXPECT_EQ(options.dataDir, "/tmp/v");
    EXPECT_EQ(options.remoteConfigPath, "/tmp/rc.json");
    EXPECT_EQ(options.seed, 18446744073709551615u);
}

TEST(OptionsTest, DefaultsLeaveTheClockSeedAndNoRemoteConfig) {
    const auto parsed = app::ParseOptions({});
    ASSERT_TRUE(parsed.ok());
    EXPECT_FALSE(parsed.value().seed.has_value());
    EXPECT_TRUE(parsed.value().remoteConfigPath.empty());
    EXPECT_FALSE(parsed.value().autoplayOrders.has_value());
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
        {"remote config without file", {"--remote-config"}},
        {"empty remote config", {"--remote-config", ""}},
        {"seed without value", {"--seed"}},
        {"negative seed", {"--seed", "-1"}},
        {"seed too large", {"--seed", "18446744073709551616"}},
        {"seed not a number", {"--seed", "abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(app::ParseOptions(c.args).ok());
    }
}

}  // namespace
