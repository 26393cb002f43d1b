/*
 * Checks how command-line words become options, how bad ones are refused and how options are
 * written back as text. ParseOptions gives a result that holds either the options or one message,
 * so a test looks at ok() before it takes the value or the error. The refusals compare the whole
 * message, which makes the wording part of what is kept. Options that were not given stay
 * distinguishable from options given as 0.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

// The seed is the largest value of 64 unsigned bits, so a parser that went through a signed or
// floating type would lose it. 2.5 is exact in binary and can be compared with ==.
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

// The seed and the order count are optionals, so not given is a state of its own and differs from
// the 0 that another test passes.
TEST(OptionsTest, DefaultsLeaveTheClockSeedAndNoRemoteConfig) {
    const auto parsed = app::ParseOptions({});
    ASSERT_TRUE(parsed.ok());
    EXPECT_FALSE(parsed.value().seed.has_value());
    EXPECT_TRUE(parsed.value().remoteConfigPath.empty());
    EXPECT_FALSE(parsed.value().autoplayOrders.has_value());
}

// Three kinds of refusal are kept apart. A value that is absent, or is itself an option, gets the
// short "needs" message; one of the wrong form or sign is quoted back; one that is well formed but
// too big is called too large. Sign goes before size: -99999999999 does not fit an int either, yet
// it is refused for being below 0. A leading dash alone does not make a value an option, since
// "-1" is quoted as a bad number while "-h" counts as absent.
TEST(OptionsTest, RefusalsNameTheRealFault) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {"unknown option", {"--fast"}, "unknown option '--fast'"},
        {"seconds without value", {"--seconds"}, "--seconds needs a number of seconds"},
        {"seconds not a number",
         {"--seconds", "ten"},
         "--seconds needs a number of seconds, 0 or more, not 'ten'"},
        {"negative seconds",
         {"--seconds", "-1"},
         "--seconds needs a number of seconds, 0 or more, not '-1'"},
        {"trailing junk",
         {"--seconds", "5s"},
         "--seconds needs a number of seconds, 0 or more, not '5s'"},
        {"infinite seconds", {"--seconds", "inf"}, "--seconds inf is too large"},
        {"seconds past any double", {"--seconds", "1e999"}, "--seconds 1e999 is too large"},
        {"autoplay fraction",
         {"--autoplay", "1.5"},
         "--autoplay needs a number of orders, 0 or more, not '1.5'"},
        {"autoplay too large",
         {"--autoplay", "99999999999"},
         "--autoplay 99999999999 is too large (at most 2147483647)"},
        {"autoplay far below 0",
         {"--autoplay", "-99999999999"},
         "--autoplay needs a number of orders, 0 or more, not '-99999999999'"},
        {"empty data dir", {"--data-dir", ""}, "--data-dir needs a folder"},
        {"data dir that is the next option",
         {"--data-dir", "--seed", "3"},
         "--data-dir needs a folder"},
        {"data dir that is the help option", {"--data-dir", "-h"}, "--data-dir needs a folder"},
        {"autoplay that is the next option",
         {"--autoplay", "--headless"},
         "--autoplay needs a number of orders"},
        {"remote config without file", {"--remote-config"}, "--remote-config needs a file"},
        {"empty remote config", {"--remote-config", ""}, "--remote-config needs a file"},
        {"seed without value", {"--seed"}, "--seed needs a whole number"},
        {"negative seed", {"--seed", "-1"}, "--seed needs a whole number, 0 or more, not '-1'"},
        {"seed too large",
         {"--seed", "18446744073709551616"},
         "--seed 18446744073709551616 is too large (at most 18446744073709551615)"},
        {"seed not a number",
         {"--seed", "abc"},
         "--seed needs a whole number, 0 or more, not 'abc'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = app::ParseOptions(c.args);
        // Stops the test here because there is an error to read only when parsing failed.
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error(), c.message);
    }
}

// These sit at the edge of the refusals: a number with no digit before the point, zeros where 0 is
// the lowest allowed, and a lone dash, which starts like an option but is kept as a folder name.
TEST(OptionsTest, ValuesThatOnlyLookOddAreKept) {
    const auto parsed =
        app::ParseOptions({"--seconds", ".5", "--autoplay", "0", "--data-dir", "-", "--seed", "0"});
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed.value().seconds, 0.5);
    EXPECT_EQ(parsed.value().autoplayOrders, 0);
    EXPECT_EQ(parsed.value().dataDir, "-");
    EXPECT_EQ(parsed.value().seed, 0u);
}

// The seed is given before the remote configuration but written after it, so the line follows an
// order of its own and not that of the arguments. With nothing set the text is "(none)", so a log
// line never ends in a blank.
TEST(OptionsTest, CommandLineReadsBackAsTheSameOptions) {
    const std::vector<std::string> args{
        "--headless", "--seconds", "2.5", "--autoplay",      "3",           "--data-dir",
        "/tmp/v",     "--seed",    "7",   "--remote-config", "/tmp/rc.json"};
    const auto parsed = app::ParseOptions(args);
    ASSERT_TRUE(parsed.ok());
    const std::string line = app::CommandLine(parsed.value());
    EXPECT_EQ(line,
              "--headless --seconds 2.5 --autoplay 3 --data-dir /tmp/v --remote-config "
              "/tmp/rc.json --seed 7");
    EXPECT_EQ(app::CommandLine(app::Options{}), "(none)");
}

}  // namespace
