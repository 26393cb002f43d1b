#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace app {

/// What the command line asks of a run.
struct Options {
    bool headless = false;
    std::optional<double> seconds;  // game time before stopping
    std::optional<int> autoplayOrders;
    std::string dataDir;                // empty: the user's data folder
    std::string remoteConfigPath;       // empty: no remote configuration
    std::optional<std::uint64_t> seed;  // none: seeded from the clock
    bool showHelp = false;
};

// A value that looks like an option ("--seed") counts as missing, so "--data-dir --seed 3" is
// refused instead of keeping saves in a folder named "--seed".
engine::Result<Options> ParseOptions(const std::vector<std::string>& args);
std::string Usage();
// The options as one command line, "--autoplay 5 --seed 7"; "(none)" when nothing is set.
std::string CommandLine(const Options& options);

}  // namespace app
