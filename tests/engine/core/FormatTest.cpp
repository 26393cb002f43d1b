/*
 * Checks the text that Format and ToString produce, the errors they raise for bad patterns, and
 * their independence from the process locale. FormatCases supplies one table of calls with their
 * expected text. The first test compares each call with that text; the last one runs the table
 * before and after CommaLocale switches the locales and compares the two sets of output. Malformed
 * patterns have their own table, whose rows must throw UsageError.
 */
#include "engine/core/Format.h"

#include "engine/core/UsageError.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <functional>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// An argument that is neither number nor text, so Format has to get its text from the ToString
// member; id 7 gives "#7".
struct Labelled {
    int id = 0;
    std::string ToString() const { return "#" + std::to_string(id); }
};

struct Case {
    const char* name;
    // Holds the call rather than its result, so the formatting happens when a test invokes it,
    // under whatever locale is in force at that moment.
    std::function<std::string()> format;
    const char* expected;
};

// Built on demand so the locale test can run the same table under another locale.
std::vector<Case> FormatCases() {
    // Captured by value in the rows below, because the closures are run after this function has
    // returned and its locals are gone.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // The rounding rows depend on the exact binary value. 0.125 is stored exactly, so F2 meets a
    // true tie and goes away from zero to 0.13. 2.675 is stored slightly below the tie and gives
    // 2.67, and 1.005f is likewise a little under 1.005 and gives 1.00. Hexadecimal width follows
    // the argument's own type: -2 as an int8 is the single byte FE, while -1 as an int fills eight
    // digits.
    return {
        // Standard formats.
        {"F2 of an int", [] { return Format("$ {0:F2}", 3); }, "$ 3.00"},
        {"D2 pads", [] { return Format("{0:D2}", 5); }, "05"},
        {"D2 keeps longer", [] { return Format("{0:D2}", 123); }, "123"},
        {"D3 negative", [] { return Format("{0:D3}", -7); }, "-007"},
        {"X2", [] { return Format("{0:X2}", 255); }, "FF"},
        {"x4 lower case", [] { return Format("{0:x4}", 255); }, "00ff"},
        {"X of negative int is two's complement", [] { return Format("{0:X}", -1); }, "FFFFFFFF"},
        {"X of negative int8", [] { return Format("{0:X}", std::int8_t{-2}); }, "FE"},
        {"X of int64", [] { return Format("{0:X}", std::int64_t{-1}); }, "FFFFFFFFFFFFFFFF"},
        {"F1 of float", [] { return Format("{0:F1}", 0.25f); }, "0.3"},
        {"F defaults to two places", [] { return Format("{0:F}", 1.5); }, "1.50"},
        {"F0 halves away from zero", [] { return Format("{0:F0}|{1:F0}", 2.5, -2.5); }, "3|-3"},
        {"F2 exact tie rounds up", [] { return Format("{0:F2}", 0.125); }, "0.13"},
        {"F2 below a tie in binary", [] { return Format("{0:F2}", 2.675); }, "2.67"},
        {"F2 carries into the whole part", [] { return Format("{0:F2}", 9.999f); }, "10.00"},
        {"F2 of a float uses its exact value", [] { return Format("{0:F2}", 1.005f); }, "1.00"},
        {"F2 rounding to zero drops the sign", [] { return Format("{0:F2}", -0.001); }, "0.00"},
        {"F2 of a large double", [] { return Format("{0:F2}", 1e20); }, "100000000000000000000.00"},
        {"F3 of a negative int", [] { return Format("{0:F3}", -42); }, "-42.000"},
        {"N0 never groups", [] { return Format("{0:N0}", 1234567); }, "1234567"},
        {"N2 same as F2", [] { return Format("{0:N2}", 1234.5f); }, "1234.50"},
        {"G3 of a double", [] { return Format("{0:G3}", 1234.5); }, "1.23E+03"},
        {"G4 stays plain", [] { return Format("{0:G4}", 0.125); }, "0.125"},
        {"G alone is the default", [] { return Format("{0:G}", 0.1f); }, "0.1"},
        // Defaults.
        {"shortest float", [] { return Format("{0}", 0.1f); }, "0.1"},
        {"shortest float third", [] { return Format("{0}", 1.0f / 3.0f); }, "0.33333334"},
        {"shortest double", [] { return Format("{0}", 0.1); }, "0.1"},
        {"whole float", [] { return Format("{0}", 100000.0f); }, "100000"},
        {"negative float", [] { return Format("{0}", -2.5f); }, "-2.5"},
        {"float from 1e7 in E notation", [] { return Format("{0}", 1e7f); }, "1E+07"},
        {"double below 1e15 plain", [] { return Format("{0}", 123456789012345.0); },
         "123456789012345"},
        {"double from 1e15 in E notation", [] { return Format("{0}", 1.5e15); }, "1.5E+15"},
        {"small float plain", [] { return Format("{0}", 0.0001f); }, "0.0001"},
        {"tiny float in E notation", [] { return Format("{0}", 0.00001f); }, "1E-05"},
        {"negative zero", [] { return Format("{0}", -0.0f); }, "0"},
        {"not a number", [nan] { return Format("{0}|{0:F2}", nan); }, "NaN|NaN"},
        {"infinities", [infinity] { return Format("{0} {1}", infinity, -infinity); },
         "Infinity -Infinity"},
        {"int64 extremes",
         [] {
             // The two ends need separate signed and unsigned handling: the uint64 maximum does
             // not fit in an int64, and the int64 minimum has no positive counterpart to negate
             // into.
             return Format("{0} {1}", std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::uint64_t>::max());
         },
         "-9223372036854775808 18446744073709551615"},
        {"bytes are numbers", [] { return Format("{0} {1}", std::uint8_t{200}, std::int8_t{-5}); },
         "200 -5"},
        {"bool", [] { return Format("{0}/{1}", true, false); }, "True/False"},
        {"char", [] { return Format("[{0}]", 'x'); }, "[x]"},
        {"texts",
         [] { return Format("{0} {1} {2}", "a", std::string("b"), std::string_view("c")); },
         "a b c"},
        {"null text", [] { return Format("[{0}]", static_cast<const char*>(nullptr)); }, "[]"},
        {"ToString member", [] { return Format("{0}", Labelled{7}); }, "#7"},
        {"format ignored for text and bool", [] { return Format("{0:F2} {1:D3}", "x", true); },
         "x True"},
        // Custom patterns.
        {"0.00", [] { return Format("{0:0.00}", 3.14159); }, "3.14"},
        {"0.## trims", [] { return Format("{0:0.##}|{1:0.##}", 2.5, 2.0f); }, "2.5|2"},
        {"#.## drops the zero", [] { return Format("{0:#.##}", 0.5); }, ".5"},
        {"00 pads an int", [] { return Format("{0:00}", 7); }, "07"},
        {"literal prefix, sign in front", [] { return Format("{0:$0}", -5); }, "-$5"},
        {"0.0x suffix", [] { return Format("{0:0.0x}", 1.25f); }, "1.3x"},
        // Layout.
        {"indices in any order", [] { return Format("{1}{0}{1}", "a", "b"); }, "bab"},
        {"alignment", [] { return Format("[{0,5}|{1,-4}|{0,1}]", 42, "ab"); }, "[   42|ab  |42]"},
        {"alignment with format", [] { return Format("[{0,6:F1}]", 2.0f); }, "[   2.0]"},
        {"braces", [] { return Format("{{{0}}} }}{{", 7); }, "{7} }{"},
        {"no items", [] { return Format("plain"); }, "plain"},
        {"ToString helper", [] { return ToString(3.5f) + " " + ToString(255, "X4"); }, "3.5 00FF"},
    };
}

TEST(FormatTest, FormatTable) {
    // The range-based for keeps the returned vector alive for the whole loop, so the reference to
    // each row stays valid.
    for (const Case& c : FormatCases()) {
        // Adds the row's name to a failure message, since the expectation line is the same for all
        // rows.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.format(), c.expected);
    }
}

TEST(FormatTest, MalformedPatternsThrow) {
    struct ErrorCase {
        const char* name;
        std::function<std::string()> format;
    };
    // Each row is meant to be wrong in one way. "brace inside format" passes two arguments, for
    // example, so that index 1 exists and the nested brace is what must be rejected. The huge
    // index is beyond the range of a 32-bit int, so reading the digits must not wrap round to a
    // valid index.
    const ErrorCase cases[] = {
        {"index past the arguments", [] { return Format("{1}", 1); }},
        {"index with no arguments", [] { return Format("{0}"); }},
        {"negative index", [] { return Format("{-1}", 1); }},
        {"not an index", [] { return Format("{a}", 1); }},
        {"empty item", [] { return Format("{}", 1); }},
        {"unclosed item", [] { return Format("{0", 1); }},
        {"unclosed format", [] { return Format("{0:F2", 1); }},
        {"lone open brace", [] { return Format("a { b", 1); }},
        {"lone close brace", [] { return Format("a } b", 1); }},
        {"alignment without width", [] { return Format("{0,}", 1); }},
        {"brace inside format", [] { return Format("{0:F{1}}", 1, 2); }},
        {"D of a float", [] { return Format("{0:D2}", 1.5f); }},
        {"X of a double", [] { return Format("{0:X}", 1.0); }},
        {"unknown standard format", [] { return Format("{0:Q2}", 1); }},
        {"precision too large", [] { return Format("{0:F100}", 1.0); }},
        {"huge index", [] { return Format("{99999999999}", 1); }},
        {"custom without placeholder", [] { return Format("{0:abc}", 1); }},
        {"custom sections", [] { return Format("{0:0;(0)}", -1); }},
        {"custom percent", [] { return Format("{0:0%}", 0.5); }},
        {"ToString with bad format", [] { return ToString(1.0, "D"); }},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An exception of an unrelated type fails this as well as no exception, so errors from a
        // standard library parser must not leak out of Format.
        EXPECT_THROW(c.format(), UsageError);
    }

    // Written as try and catch because the message is examined here, which EXPECT_THROW does not
    // allow.
    try {
        // Two arguments make 0 and 1 the valid indices, so 2 is the first one past the end.
        Format("Coins {2}", 1, 2);
        FAIL() << "no throw";
    } catch (const UsageError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("{2}"), std::string::npos) << what;
        // The message must quote the whole pattern, including the text around the item, so that a
        // caller can find the faulty call.
        EXPECT_NE(what.find("Coins {2}"), std::string::npos) << what;
    }
}

/// A German-style numeric punctuation: comma decimal point, dot grouping every three digits.
class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The characters of this string are read as numbers, so "\3" is a group size of three and not
    // the digit '3'. The last size repeats: 1234567 becomes 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

/// Switches the C++ global locale (and the C locale when the machine has a comma-decimal one)
/// and restores both afterwards.
class CommaLocale {
public:
    // Both old locales are recorded before anything changes. Passing nullptr to setlocale queries
    // without setting, and the result is copied into a string because a later setlocale call may
    // overwrite the buffer it points to.
    CommaLocale() : previousCpp_(std::locale()), previousC_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            // A name the machine lacks returns null and leaves the C locale as it was, so the loop
            // can go on to the next name.
            if (std::setlocale(LC_ALL, name) != nullptr) {
                cSwitched_ = true;
                break;
            }
        }
        // std::locale takes ownership of the facet and counts references to it.
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    }
    // The C locale is restored last because setting a named C++ global locale also sets the C
    // locale, which would undo an earlier restore.
    ~CommaLocale() {
        std::locale::global(previousCpp_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }
    // A copy would restore the locales a second time, possibly in the middle of another switch.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool cSwitched() const { return cSwitched_; }

private:
    std::locale previousCpp_;
    std::string previousC_;
    bool cSwitched_ = false;
};

TEST(FormatTest, OutputIgnoresACommaDecimalLocale) {
    // Filled before CommaLocale is constructed, so these strings come from the original locale.
    std::vector<std::string> plain;
    for (const Case& c : FormatCases()) {
        plain.push_back(c.format());
    }

    // Stays in force until the end of the test, and the destructor also runs when an ASSERT
    // returns early.
    const CommaLocale locale;
    std::ostringstream stream;  // takes the new global locale: proves the switch bites
    stream << 1234.5;
    // Stops the test if the switch had no effect, since the comparison below would then pass
    // without proving anything.
    ASSERT_EQ(stream.str(), "1.234,5");
    // The C locale is checked just on machines that have one of the tried names; the C++ switch
    // needs no installed locale.
    if (locale.cSwitched()) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }

    const std::vector<Case> cases = FormatCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Compared with the earlier output instead of the expected column, so a failure here
        // points to the locale and not to a wrong row. Both tables come from the same function, so
        // index i is the same row in each.
        EXPECT_EQ(cases[i].format(), plain[i]);
    }
}

}  // namespace
}  // namespace engine
