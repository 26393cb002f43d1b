/*
 * Turns a pattern with brace items, or one value with one format, into text. FormatArgs copies the
 * literal text and hands each item to FormatItem, which parses the index, alignment and format;
 * FormatWith then picks the default text, a lettered standard format or a custom digit pattern,
 * and Align pads the result. Where digits may have to be cut, the number first becomes a Decimal
 * with its exact digits, RoundAtDigit shortens it and a layout function writes it out. Malformed
 * input ends in Fail, which throws, and no state is kept between calls.
 */
#include "engine/core/Format.h"

#include "engine/core/UsageError.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

// Every number goes through std::to_chars, which never looks at a locale, so the output is the
// same on a machine set to a comma decimal point.

namespace engine::detail {
namespace {

using Kind = FormatArg::Kind;

// These limits are passed to ReadNumber, so a larger number in a pattern throws instead of asking
// for a huge amount of padding or overflowing an int.
constexpr int MaxPrecision = 99;
constexpr int MaxAlignment = 100000;
// The shortest text of a float from 1e7 up (a double from 1e15 up) and below 1e-4 is in E
// notation.
constexpr int SingleScientificAt = 7;
constexpr int DoubleScientificAt = 15;
constexpr int MaxIndex = 1 << 20;

[[noreturn]] void Fail(std::string_view what, std::string_view pattern) {
    throw UsageError("Format: " + std::string(what) + " in \"" + std::string(pattern) + "\"");
}

/// A finite number as decimal digits: value = 0.digits x 10^point, digits without leading or
/// trailing zeros (empty for zero).
struct Decimal {
    // May stay set when rounding has left no digits; the layout functions test for empty digits
    // first, so "-0" is not printed.
    bool negative = false;
    std::string digits;
    // May lie outside the digits: 1200 is "12" with point 4, and 0.005 is "5" with point -2.
    int point = 0;
};

// Restores the Decimal invariant after digits were set or cut. Each leading zero removed lowers
// the point by one to keep the value, while trailing zeros can go without touching it.
void Trim(Decimal& d) {
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Builds from plain "123.456" text (no sign, no exponent).
Decimal FromFixedText(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    d.digits.assign(whole);
    if (dot != std::string_view::npos) {
        d.digits.append(text.substr(dot + 1));
    }
    // The point starts right after the whole digits and Trim corrects it: "0.375" gives "0375"
    // with point 1, then "375" with point 0.
    d.point = static_cast<int>(whole.size());
    Trim(d);
    return d;
}

// The exact binary value in decimal: fixed notation with as many fraction digits as the value
// has, so no rounding happens before ours.
Decimal ExactDecimal(double value) {
    const double magnitude = std::fabs(value);
    int fractionDigits = 0;
    if (magnitude != 0.0) {
        int exponent = 0;
        const double mantissa = std::frexp(magnitude, &exponent);
        // Scaling by 2^53 makes the mantissa a whole number, so its trailing zero bits tell which
        // power of two is the lowest one in use. A value whose lowest bit is 2^-n needs exactly n
        // fraction digits: 0.375 has exponent -1 and 51 trailing zeros, so lowest is -3 and three
        // digits are asked for.
        const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
        const int lowest = exponent - 53 + std::countr_zero(bits);
        fractionDigits = lowest < 0 ? -lowest : 0;
    }
    char buffer[1600];  // 309 integer digits + 1074 fraction digits at most
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), magnitude,
                                      std::chars_format::fixed, fractionDigits);
    return FromFixedText(std::string_view(buffer, result.ptr), std::signbit(value));
}

// The shortest digits that read back as the same value (float digits for a float).
Decimal ShortestDecimal(const FormatArg& arg) {
    char buffer[64];
    const double magnitude = std::fabs(arg.floatValue);
    // A float has to be narrowed back before the search for the shortest text; as a double, 0.1f
    // would print as 0.10000000149011612.
    const std::to_chars_result result =
        arg.kind == Kind::Single
            ? std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(magnitude),
                            std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof(buffer), magnitude,
                            std::chars_format::scientific);
    const std::string_view text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so only the plus is skipped.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    Decimal d;
    d.negative = std::signbit(arg.floatValue);
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            d.digits.push_back(c);
        }
    }
    // Scientific text has one digit before its point, whereas Decimal has none, hence the one
    // added: 1.25e+02 becomes "125" with point 3.
    d.point = exponent + 1;
    Trim(d);
    return d;
}

std::string UnsignedDigits(std::uint64_t value, int base = 10) {
    char buffer[72];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, base);
    return std::string(buffer, result.ptr);
}

std::uint64_t Magnitude(const FormatArg& arg) {
    if (arg.kind == Kind::Unsigned) {
        return arg.unsignedValue;
    }
    const auto bits = static_cast<std::uint64_t>(arg.signedValue);
    // Negating in unsigned arithmetic wraps by definition, so the lowest int64 gives 2^63, where
    // negating the signed value would overflow.
    return arg.signedValue < 0 ? 0 - bits : bits;
}

bool IsNegativeInteger(const FormatArg& arg) {
    return arg.kind == Kind::Signed && arg.signedValue < 0;
}

bool IsInteger(const FormatArg& arg) {
    return arg.kind == Kind::Signed || arg.kind == Kind::Unsigned;
}

// Integers go through their own digits and not through a double, which would lose digits above
// 2^53.
Decimal ToDecimal(const FormatArg& arg) {
    if (IsInteger(arg)) {
        return FromFixedText(UnsignedDigits(Magnitude(arg)), IsNegativeInteger(arg));
    }
    return ExactDecimal(arg.floatValue);
}

// Keeps `keep` leading digits, rounding half away from zero on the exact digits.
void RoundAtDigit(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    // The cut lies at least one place before the first digit, so the nearest kept value is zero:
    // 0.0004 with two fraction digits has point -3 and keep -1. A keep of 0 still goes on, since
    // the first digit may round up into the place before it.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        // The carry runs left through nines. If it runs off the front, a new leading 1 moves the
        // point: 9.996 kept to three digits goes from "999" to "1000" with point 2, which is 10.
        // With keep 0 the loop is skipped and 0.5 becomes 1.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    Trim(d);
}

// Positions before or after the stored digits are the zeros that Trim dropped, so layouts can
// index freely on both sides.
char DigitAt(const Decimal& d, int position) {
    return position >= 0 && position < static_cast<int>(d.digits.size())
               ? d.digits[static_cast<std::size_t>(position)]
               : '0';
}

// Plain notation with exactly `fraction` digits after the point and at least `minWhole` before.
std::string LayoutFixed(const Decimal& d, int fraction, int minWhole) {
    std::string text;
    if (!d.digits.empty() && d.negative) {
        text.push_back('-');
    }
    // Starting at point minus whole yields negative positions for padding, which DigitAt reads as
    // '0': 7 with minWhole 3 gives "007". With minWhole 0, a value below one has no digit before
    // the point, as in ".5".
    const int whole = std::max(d.point, minWhole);
    for (int i = d.point - whole; i < d.point; ++i) {
        text.push_back(DigitAt(d, i));
    }
    if (fraction > 0) {
        text.push_back('.');
        for (int i = 0; i < fraction; ++i) {
            text.push_back(DigitAt(d, d.point + i));
        }
    }
    return text;
}

// The general layout: plain for moderate exponents, else d.dddE+XX.
std::string LayoutGeneral(const Decimal& d, int scientificAt) {
    if (d.digits.empty()) {
        return "0";
    }
    // A point of -3 is the last plain case on the small side: 0.0001 stays as it is, while 0.00001
    // has point -4 and becomes "1E-05".
    if (d.point <= scientificAt && d.point >= -3) {
        const int fraction = std::max(0, static_cast<int>(d.digits.size()) - d.point);
        return LayoutFixed(d, fraction, 1);
    }
    std::string text = d.negative ? "-" : "";
    text.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
        text.push_back('.');
        text.append(d.digits, 1);
    }
    const int exponent = d.point - 1;
    text += exponent < 0 ? "E-" : "E+";
    // The exponent is padded to two digits but may be longer, as in "1E+100".
    const std::string digits = UnsignedDigits(static_cast<std::uint64_t>(std::abs(exponent)));
    text += (digits.size() < 2 ? "0" : "") + digits;
    return text;
}

std::string NonFinite(double value) {
    // Tested first because a NaN may carry a sign bit, and its text shows no sign.
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string DefaultText(const FormatArg& arg) {
    switch (arg.kind) {
        case Kind::Signed:
            return (IsNegativeInteger(arg) ? "-" : "") + UnsignedDigits(Magnitude(arg));
        case Kind::Unsigned:
            return UnsignedDigits(arg.unsignedValue);
        case Kind::Single:
        case Kind::Double:
            if (!std::isfinite(arg.floatValue)) {
                return NonFinite(arg.floatValue);
            }
            return LayoutGeneral(ShortestDecimal(arg), arg.kind == Kind::Single
                                                           ? SingleScientificAt
                                                           : DoubleScientificAt);
        case Kind::Char:
            return std::string(1, arg.charValue);
        // Both carry their finished text already; MakeArg stored "True" or "False" for a bool.
        case Kind::Bool:
        case Kind::Text:
            break;
    }
    return std::string(arg.text());
}

// Leaves longer text uncut, and a width of -1, meaning no precision was given, adds nothing.
std::string PadLeft(std::string digits, int width, char fill) {
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), fill);
    }
    return digits;
}

std::string IntegerDigits(const FormatArg& arg, char letter, int precision,
                          std::string_view format) {
    if (!IsInteger(arg)) {
        Fail("'" + std::string(1, letter) + "' needs an integer argument", format);
    }
    // The sign is added after padding, so precision counts digits alone: -5 with D3 gives "-005".
    if (letter == 'D' || letter == 'd') {
        return (IsNegativeInteger(arg) ? "-" : "") +
               PadLeft(UnsignedDigits(Magnitude(arg)), precision, '0');
    }
    // A negative value shows its two's complement at the argument's own width.
    std::uint64_t bits = arg.kind == Kind::Unsigned ? arg.unsignedValue
                                                    : static_cast<std::uint64_t>(arg.signedValue);
    // A narrow negative value was sign-extended to 64 bits, so the mask cuts it back: an 8-bit -1
    // prints as "ff" with 'x'. The 64-bit case must skip this, because shifting by 64 is
    // undefined.
    if (arg.bits < 64) {
        bits &= (std::uint64_t{1} << arg.bits) - 1;
    }
    std::string hex = UnsignedDigits(bits, 16);
    if (letter == 'X') {
        for (char& c : hex) {
            c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
        }
    }
    return PadLeft(std::move(hex), precision, '0');
}

// Expects a letter, which FormatWith has checked, and a precision of -1 when none was written. The
// original letter is passed on to IntegerDigits because its case decides the case of the hex
// digits.
std::string StandardNumber(const FormatArg& arg, char letter, int precision,
                           std::string_view format) {
    const char upper = static_cast<char>(letter >= 'a' ? letter - 'a' + 'A' : letter);
    if (upper == 'D' || upper == 'X') {
        return IntegerDigits(arg, letter, precision, format);
    }
    if (upper != 'F' && upper != 'N' && upper != 'G' && upper != 'R') {
        Fail("unknown format '" + std::string(format) + "'", format);
    }
    // Comes after the letter checks, so an unknown format throws for NaN and infinity as well.
    if (!IsInteger(arg) && !std::isfinite(arg.floatValue)) {
        return NonFinite(arg.floatValue);
    }
    if (upper == 'F' || upper == 'N') {
        Decimal d = ToDecimal(arg);
        const int fraction = precision < 0 ? 2 : precision;
        // Since point counts the digits before the decimal point, point plus fraction is the
        // number of digits to keep. Working on exact digits, 2.675 with F2 gives "2.67", because
        // the stored double lies slightly below 2.675.
        RoundAtDigit(d, d.point + fraction);
        return LayoutFixed(d, fraction, 1);
    }
    // R ignores its precision, and G without one or with G0 also takes the shortest text that
    // reads back unchanged.
    if (upper == 'R' || precision <= 0) {
        return DefaultText(arg);
    }
    Decimal d = ToDecimal(arg);
    RoundAtDigit(d, precision);
    // The precision doubles as the limit for plain notation: 1234.5 with G2 rounds to "12" with
    // point 4, which is above 2, and prints "1.2E+03".
    return LayoutGeneral(d, precision);
}

/// A custom pattern such as "0.00", "#.##" or "$0": literal text around one run of placeholders.
struct CustomPattern {
    std::string_view prefix;
    std::string_view suffix;
    // Whole digits are padded with zeros up to this count. It may be 0, and then a zero value
    // prints nothing before the point.
    int minWhole = 0;
    int minFraction = 0;
    int maxFraction = 0;
};

CustomPattern ParseCustom(std::string_view format) {
    constexpr std::string_view Placeholders = "0#.,";
    const std::size_t first = format.find_first_of("0#.");
    if (first == std::string_view::npos) {
        Fail("format '" + std::string(format) + "' has no digit placeholder", format);
    }
    // The run ends at a digit placeholder or a point, so a comma after it falls into the suffix
    // and is rejected below, while a comma inside the run is accepted and skipped.
    const std::size_t last = format.find_last_of("0#.");
    CustomPattern pattern;
    pattern.prefix = format.substr(0, first);
    pattern.suffix = format.substr(last + 1);
    constexpr std::string_view Unsupported = "0#.,%;'\"\\";
    if (pattern.prefix.find_first_of(Unsupported) != std::string_view::npos ||
        pattern.suffix.find_first_of(Unsupported) != std::string_view::npos) {
        Fail("unsupported format '" + std::string(format) + "'", format);
    }
    bool afterPoint = false;
    int wholeSinceZero = -1;  // counts placeholders from the first '0' before the point
    int fractionCount = 0;
    for (const char c : format.substr(first, last - first + 1)) {
        if (Placeholders.find(c) == std::string_view::npos) {
            Fail("unsupported format '" + std::string(format) + "'", format);
        }
        if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            continue;  // never grouped
        } else if (afterPoint) {
            ++fractionCount;
            if (c == '0') {
                // The position of the last '0' is the minimum, so '#' signs before it count too:
                // ".#0#" needs two digits and allows three.
                pattern.minFraction = fractionCount;
            }
        } else if (c == '0' || wholeSinceZero >= 0) {
            wholeSinceZero = std::max(wholeSinceZero, 0) + 1;
        }
    }
    pattern.minWhole = std::max(wholeSinceZero, 0);
    pattern.maxFraction = fractionCount;
    return pattern;
}

std::string CustomNumber(const FormatArg& arg, std::string_view format) {
    const CustomPattern pattern = ParseCustom(format);
    // The pattern has been parsed by now, so a bad one throws even here, but the prefix and suffix
    // are not added to NaN or infinity.
    if (!IsInteger(arg) && !std::isfinite(arg.floatValue)) {
        return NonFinite(arg.floatValue);
    }
    Decimal d = ToDecimal(arg);
    RoundAtDigit(d, d.point + pattern.maxFraction);
    // The number of fraction digits the rounded value really has. It is negative for 1200 (two
    // digits, point 4), which the clamp lifts to the minimum; 2.5 with "0.0##" shows one.
    const int shown = static_cast<int>(d.digits.size()) - d.point;
    const int fraction = std::clamp(shown, pattern.minFraction, pattern.maxFraction);
    std::string number = LayoutFixed(d, fraction, pattern.minWhole);
    // The sign goes in front of any literal prefix.
    const bool negative = !number.empty() && number[0] == '-';
    if (negative) {
        number.erase(0, 1);
    }
    return (negative ? "-" : "") + std::string(pattern.prefix) + number +
           std::string(pattern.suffix);
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads decimal digits at `pos`; -1 when there are none.
int ReadNumber(std::string_view text, std::size_t& pos, int limit, std::string_view pattern) {
    if (pos >= text.size() || !IsDigit(text[pos])) {
        return -1;
    }
    int value = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        const int digit = text[pos] - '0';
        // Checks before multiplying, so value never passes the limit or overflows. With limit 99,
        // a 9 followed by 9 passes, but 10 followed by any digit fails. The limit must be at least
        // 9.
        if (value > (limit - digit) / 10) {
            Fail("number too large", pattern);
        }
        value = value * 10 + digit;
        ++pos;
    }
    return value;
}

std::string FormatWith(const FormatArg& arg, std::string_view format, std::string_view pattern) {
    // Text, bool and char arguments ignore their format, even a malformed one.
    if (format.empty() || arg.kind == Kind::Text || arg.kind == Kind::Bool ||
        arg.kind == Kind::Char) {
        return DefaultText(arg);
    }
    if (IsLetter(format[0])) {
        std::size_t pos = 1;
        const int precision = ReadNumber(format, pos, MaxPrecision, pattern);
        // A letter followed by nothing but digits is always a standard format, so "v0" throws as
        // unknown. Anything longer, such as "v0.0", is a custom pattern with "v" as its prefix.
        if (pos == format.size()) {
            return StandardNumber(arg, format[0], precision, format);
        }
    }
    return CustomNumber(arg, format);
}

// A positive alignment pads on the left and a negative one on the right. Width is counted in chars
// of the string, so a multi-byte UTF-8 character takes more than one, and longer text is never
// cut.
std::string Align(std::string text, int alignment) {
    const int width = std::abs(alignment);
    if (static_cast<int>(text.size()) >= width) {
        return text;
    }
    const std::size_t fill = static_cast<std::size_t>(width) - text.size();
    if (alignment > 0) {
        text.insert(0, fill, ' ');
    } else {
        text.append(fill, ' ');
    }
    return text;
}

void SkipSpaces(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
}

// Parses one item starting after its '{' and appends its text; returns the position after '}'.
std::size_t FormatItem(std::string_view pattern, std::size_t pos, std::span<const FormatArg> args,
                       std::string& out) {
    const int index = ReadNumber(pattern, pos, MaxIndex, pattern);
    if (index < 0) {
        Fail("an item needs an argument index", pattern);
    }
    SkipSpaces(pattern, pos);
    int alignment = 0;
    if (pos < pattern.size() && pattern[pos] == ',') {
        ++pos;
        SkipSpaces(pattern, pos);
        const bool left = pos < pattern.size() && pattern[pos] == '-';
        pos += left ? 1 : 0;
        const int width = ReadNumber(pattern, pos, MaxAlignment, pattern);
        if (width < 0) {
            Fail("an alignment needs a width", pattern);
        }
        alignment = left ? -width : width;
        SkipSpaces(pattern, pos);
    }
    std::string_view format;
    if (pos < pattern.size() && pattern[pos] == ':') {
        // A format cannot contain braces: the first '}' ends the item, and a '{' before it is an
        // error.
        const std::size_t end = pattern.find_first_of("{}", pos + 1);
        if (end == std::string_view::npos || pattern[end] == '{') {
            Fail("unclosed item", pattern);
        }
        format = pattern.substr(pos + 1, end - pos - 1);
        pos = end;
    }
    if (pos >= pattern.size() || pattern[pos] != '}') {
        Fail("unclosed item", pattern);
    }
    // The index is checked after the syntax, so a malformed item reports its syntax error first.
    if (static_cast<std::size_t>(index) >= args.size()) {
        Fail("argument {" + std::to_string(index) + "} out of range (" +
                 std::to_string(args.size()) + " given)",
             pattern);
    }
    out += Align(FormatWith(args[static_cast<std::size_t>(index)], format, pattern), alignment);
    return pos + 1;
}

}  // namespace

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 8 * args.size());
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t brace = pattern.find_first_of("{}", pos);
        // Without another brace the length is far too large, and substr cuts it to the rest of the
        // pattern.
        out.append(pattern.substr(pos, brace - pos));
        if (brace == std::string_view::npos) {
            break;
        }
        // Doubled braces are tested before items, so "{{0}}" gives the text "{0}" and reads no
        // argument.
        const bool doubled = brace + 1 < pattern.size() && pattern[brace + 1] == pattern[brace];
        if (doubled) {
            out.push_back(pattern[brace]);
            pos = brace + 2;
        } else if (pattern[brace] == '}') {
            Fail("unmatched '}'", pattern);
        } else {
            pos = FormatItem(pattern, brace + 1, args, out);
        }
    }
    return out;
}

// The format also serves as the pattern quoted in error messages.
std::string FormatOne(const FormatArg& arg, std::string_view format) {
    return FormatWith(arg, format, format);
}

}  // namespace engine::detail
