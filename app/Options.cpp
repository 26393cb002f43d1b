#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string Usage() {
    return "usage: vendel [--headless] [--seconds N] [--autoplay N] [--data-dir DIR]\n"
           "              [--remote-config FILE] [--seed N]\n"
           "  --headless      run without a window on the simulated clock\n"
           "  --seconds N     stop after N seconds of game time\n"
           "  --autoplay N    let the bot play N customer orders\n"
           "  --data-dir DIR  keep saves in DIR instead of the user's data folder\n"
           "  --remote-config FILE  hand the publisher SDK this remote configuration\n"
           "  --seed N        seed the game's random draws (default: from the clock)\n";
}

engine::Result<Options> ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto needValue = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--seconds") {
            const std::string* value = needValue();
            const auto seconds = value ? ParseNumber<double>(*value) : std::nullopt;
            if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0) {
                return engine::Failure{"--seconds needs a number of seconds, 0 or more"};
            }
            options.seconds = *seconds;
        } else if (arg == "--autoplay") {
            const std::string* value = needValue();
            const auto orders = value ? ParseNumber<int>(*value) : std::nullopt;
            if (!orders || *orders < 0) {
                return engine::Failure{"--autoplay needs a number of orders, 0 or more"};
            }
            options.autoplayOrders = *orders;
        } else if (arg == "--data-dir") {
            const std::string* value = needValue();
            if (value == nullptr || value->empty()) {
                return engine::Failure{"--data-dir needs a folder"};
            }
            options.dataDir = *value;
        } else if (arg == "--remote-config") {
            const std::string* value = needValue();
            if (value == nullptr || value->empty()) {
                return engine::Failure{"--remote-config needs a file"};
            }
            options.remoteConfigPath = *value;
        } else if (arg == "--seed") {
            const std::string* value = needValue();
            const auto seed = value ? ParseNumber<std::uint64_t>(*value) : std::nullopt;
            if (!seed) {
                return engine::Failure{"--seed needs a whole number, 0 or more"};
            }
            options.seed = *seed;
        } else {
            return engine::Failure{"unknown option '" + arg + "'"};
        }
    }
    return options;
}

}  // namespace app
