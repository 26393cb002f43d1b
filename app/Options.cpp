/*
 * Turns command-line arguments into an Options value, and an Options value back into one line of
 * text. ParseOptions loops over an ArgumentReader and hands each argument to ReadOption, which
 * pulls the option's value, if it takes one, from the same reader, so both advance one shared
 * position. Numbers pass through ParseNumber, which records a fault kind, and NumberProblem, which
 * words it for the user. The first failure ends the parse and travels up as an engine::Failure. A
 * new option needs a branch in ReadOption, a line in Usage and an entry in CommandLine.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <type_traits>

namespace app {
namespace {

/// Why a value is not a number the option takes.
enum class NumberFault { None, NotANumber, Negative, TooLarge };

// The value counts only while fault is None; a refused number can leave a zero or a partly read
// value here.
template <class T>
struct Parsed {
    T value{};
    NumberFault fault = NumberFault::None;
};

Parsed<double> ParseDecimal(const std::string& text) {
    Parsed<double> parsed;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, parsed.value);
    // The whole text must be consumed, so "5s" is refused. Out of range is let through for now
    // because the text is still a well-formed number. Empty text fails with an error although ptr
    // equals end, and "nan" parses without one, hence the separate test.
    if (ptr != end || (error != std::errc() && error != std::errc::result_out_of_range) ||
        std::isnan(parsed.value)) {
        parsed.fault = NumberFault::NotANumber;
        return parsed;
    }
    // from_chars leaves the value untouched when it is out of range, so strtod reads the text
    // again to tell the two ends apart: "1e999" becomes infinity and is reported as too large
    // below.
    if (error == std::errc::result_out_of_range) {
        // Also a value too close to 0 to hold; that one reads as (nearly) 0.
        parsed.value = std::strtod(text.c_str(), nullptr);
    }
    // The sign is tested before the size, so "-1e999" is negative rather than too large. "-0" has
    // its sign bit set but equals 0 and is accepted.
    if (std::signbit(parsed.value) && parsed.value != 0.0) {
        parsed.fault = NumberFault::Negative;
    } else if (!std::isfinite(parsed.value)) {
        parsed.fault = NumberFault::TooLarge;
    }
    return parsed;
}

template <class T>
Parsed<T> ParseWhole(const std::string& text) {
    Parsed<T> parsed;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, parsed.value);
    const bool negative = !text.empty() && text.front() == '-';
    // "2.5" stops at the point and is no whole number, while "-2.5" counts as negative because
    // ParseDecimal can read it.
    if (ptr != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
        // An unsigned parse stops at the sign: "-1" is negative rather than no number.
        parsed.fault = negative && ParseDecimal(text).fault != NumberFault::NotANumber
                           ? NumberFault::Negative
                           : NumberFault::NotANumber;
    } else if (error == std::errc::result_out_of_range) {
        // Overflow happens at both ends of a signed type: with a 32-bit int, "3000000000" is too
        // large and "-3000000000" is negative.
        parsed.fault = negative ? NumberFault::Negative : NumberFault::TooLarge;
    } else if constexpr (std::is_signed_v<T>) {
        if (parsed.value < 0) {
            parsed.fault = NumberFault::Negative;
        }
    }
    return parsed;
}

template <class T>
Parsed<T> ParseNumber(const std::string& text) {
    // The branch must be resolved at compile time, since ParseDecimal's Parsed<double> does not
    // convert to Parsed<int>. T is therefore an integer type or double.
    if constexpr (std::is_integral_v<T>) {
        return ParseWhole<T>(text);
    } else {
        return ParseDecimal(text);
    }
}

// A value that starts like an option is the next option, not this one's value; "-1" is a
// (negative) number.
bool LooksLikeOption(const std::string& text) {
    // "-5" and "-.5" pass as values so that the number parser can refuse them with a precise
    // message; a lone "-" is a value too. The cast is needed because isdigit is undefined for
    // negative char values.
    return text.size() >= 2 && text[0] == '-' &&
           std::isdigit(static_cast<unsigned char>(text[1])) == 0 && text[1] != '.';
}

template <class T>
std::string Largest() {
    std::ostringstream text;
    text << std::numeric_limits<T>::max();
    return text.str();
}

// The message for a refused number, or empty when `parsed` holds one.
template <class T>
std::string NumberProblem(const std::string& option, const std::string& text,
                          const Parsed<T>& parsed, const std::string& wanted) {
    switch (parsed.fault) {
        case NumberFault::None:
            return {};
        case NumberFault::TooLarge:
            if constexpr (std::is_integral_v<T>) {
                return option + " " + text + " is too large (at most " + Largest<T>() + ")";
            } else {
                return option + " " + text + " is too large";
            }
        // Both faults share the wording below, which already states that the number must be 0 or
        // more.
        case NumberFault::Negative:
        case NumberFault::NotANumber:
            break;
    }
    return option + " needs " + wanted + ", 0 or more, not '" + text + "'";
}

/// Walks the arguments; a value is taken only when it is there and is no option.
class ArgumentReader {
public:
    // Keeps a reference, and hands out references and pointers into the same vector, so the
    // arguments must outlive the reader and stay unchanged.
    explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

    bool done() const { return next_ >= args_.size(); }
    // Does not check the end: call it only while done() is false.
    const std::string& Next() { return args_[next_++]; }
    const std::string* Value() {
        if (done() || LooksLikeOption(args_[next_])) {
            // The position stays put, so the argument that was no value is not consumed.
            return nullptr;
        }
        return &args_[next_++];
    }

private:
    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
};

template <class T>
engine::Result<T> ReadNumber(ArgumentReader& reader, const std::string& option,
                             const std::string& wanted) {
    const std::string* value = reader.Value();
    if (value == nullptr) {
        return engine::Failure{option + " needs " + wanted};
    }
    const Parsed<T> parsed = ParseNumber<T>(*value);
    // An empty problem text is the sign of success here, so NumberProblem must return some text
    // for each real fault.
    if (std::string problem = NumberProblem(option, *value, parsed, wanted); !problem.empty()) {
        return engine::Failure{std::move(problem)};
    }
    return parsed.value;
}

engine::Result<std::string> ReadPath(ArgumentReader& reader, const std::string& option,
                                     const std::string& wanted) {
    const std::string* value = reader.Value();
    // An empty path is refused because an empty string in Options means that the option was not
    // given, as CommandLine reads it.
    if (value == nullptr || value->empty()) {
        return engine::Failure{option + " needs " + wanted};
    }
    return *value;
}

// One option with its value into `options`; a failure for a bad value or an unknown option.
engine::Result<void> ReadOption(ArgumentReader& reader, const std::string& arg, Options& options) {
    if (arg == "--headless") {
        options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
        options.showHelp = true;
    } else if (arg == "--seconds") {
        const auto seconds = ReadNumber<double>(reader, arg, "a number of seconds");
        if (!seconds) {
            return engine::Failure{seconds.error()};
        }
        options.seconds = seconds.value();
    } else if (arg == "--autoplay") {
        const auto orders = ReadNumber<int>(reader, arg, "a number of orders");
        if (!orders) {
            return engine::Failure{orders.error()};
        }
        options.autoplayOrders = orders.value();
    } else if (arg == "--seed") {
        const auto seed = ReadNumber<std::uint64_t>(reader, arg, "a whole number");
        if (!seed) {
            return engine::Failure{seed.error()};
        }
        options.seed = seed.value();
    } else if (arg == "--data-dir" || arg == "--remote-config") {
        // Both options take a path and differ just in the wording of the failure and the field
        // that receives it.
        const bool isFolder = arg == "--data-dir";
        const auto path = ReadPath(reader, arg, isFolder ? "a folder" : "a file");
        if (!path) {
            return engine::Failure{path.error()};
        }
        (isFolder ? options.dataDir : options.remoteConfigPath) = path.value();
    } else {
        return engine::Failure{"unknown option '" + arg + "'"};
    }
    return {};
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
           "  --seed N        seed the game's random draws (default: from the clock)\n"
           "Without --seconds or --autoplay the game runs until stopped (Ctrl-C).\n";
}

engine::Result<Options> ParseOptions(const std::vector<std::string>& args) {
    Options options;
    ArgumentReader reader(args);
    while (!reader.done()) {
        const std::string& arg = reader.Next();
        // A repeated option overwrites the earlier value: "--seed 1 --seed 2" leaves 2.
        if (const engine::Result<void> read = ReadOption(reader, arg, options); !read) {
            return engine::Failure{read.error()};
        }
    }
    return options;
}

std::string CommandLine(const Options& options) {
    std::ostringstream line;
    // Enough digits for a double to read back as the same value; the default of six would shorten
    // 1234567.5.
    line.precision(std::numeric_limits<double>::max_digits10);
    if (options.headless) {
        line << " --headless";
    }
    // Tests whether a value was given, not whether it is nonzero: "--seconds 0" is still printed.
    if (options.seconds) {
        line << " --seconds " << *options.seconds;
    }
    if (options.autoplayOrders) {
        line << " --autoplay " << *options.autoplayOrders;
    }
    if (!options.dataDir.empty()) {
        line << " --data-dir " << options.dataDir;
    }
    if (!options.remoteConfigPath.empty()) {
        line << " --remote-config " << options.remoteConfigPath;
    }
    if (options.seed) {
        line << " --seed " << *options.seed;
    }
    const std::string text = line.str();
    // Each entry starts with a space, so the first character is dropped; with no entries there is
    // nothing to drop.
    return text.empty() ? "(none)" : text.substr(1);
}

}  // namespace app
