/*
 * Covers number parsing with a fallback, removal of the last path component and reversal of UTF-8
 * text. The parsing tests pass a fallback that none of their valid rows produces, so a rejected
 * text can be told from a parsed one. The tests are independent tables without shared state.
 */
#include "libs/extensions/StringExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Tovik::Extensions {
namespace {

TEST(StringExtensionsTest, ParseIntFallsBackOnAnythingButOneWholeNumber) {
    struct Case {
        const char* text;
        int expected;
    };
    // Blanks around the number are accepted, but a blank inside it is not. 2147483648 is one past
    // the largest int and must give the fallback instead of wrapping to a negative number.
    const Case cases[] = {
        {"42", 42},
        {"-17", -17},
        {"+8", 8},
        {"  12\t", 12},
        {"", -1},
        {"   ", -1},
        {"12a", -1},
        {"1.5", -1},
        {"1 2", -1},
        {"+-3", -1},
        {"--3", -1},
        {"+", -1},
        {"2147483647", 2147483647},
        {"2147483648", -1},
        {"0x10", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtensions::ParseInt(c.text, -1), c.expected);
    }
}

TEST(StringExtensionsTest, ParseFloatIsCultureInvariant) {
    struct Case {
        const char* text;
        float expected;
    };
    // The comma is no decimal separator, whatever the locale. 1e99 exceeds float's range and gives
    // the fallback, not infinity.
    const Case cases[] = {
        {"1.5", 1.5f}, {"-0.25", -0.25f}, {"+3", 3.0f}, {" 2e3 ", 2000.0f}, {".5", 0.5f},
        {"1,5", 9.0f}, {"abc", 9.0f},     {"", 9.0f},   {"1.5.2", 9.0f},    {"1e99", 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtensions::ParseFloat(c.text, 9.0f), c.expected);
    }
}

TEST(StringExtensionsTest, ParseUShortKeepsToItsRange) {
    struct Case {
        const char* text;
        std::uint16_t expected;
    };
    // Narrowing without a range check would turn 65536 into 0 and -1 into 65535; both must give 7.
    // "-0" is accepted because its value is in range.
    const Case cases[] = {
        {"0", 0}, {"65535", 65535}, {"65536", 7}, {"-1", 7}, {"-0", 0}, {"300", 300}, {"x", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtensions::ParseUShort(c.text, 7), c.expected);
    }
}

TEST(StringExtensionsTest, RemoveLastPathComponentSkipsATrailingSlash) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A slash in last place does not count as the separator, so "a/b/" is cut before b. Just one
    // is skipped: "a//" is cut at its first slash and gives "a". Without any other slash the
    // result is empty.
    const Case cases[] = {
        {"a/b/c", "a/b"}, {"a/b/", "a"}, {"/a", ""},     {"abc", ""},  {"", ""},
        {"/", ""},        {"a/", ""},    {"ab/c", "ab"}, {"a//", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtensions::RemoveLastPathComponent(c.text), c.expected);
    }
}

TEST(StringExtensionsTest, ReverseKeepsMultiByteCharactersWhole) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: "\xA9"
    // followed directly by a would read as one longer escape. Bytes that form no complete
    // character are reversed one by one, so E2 82 becomes 82 E2.
    const Case cases[] = {
        {"ascii", "abc", "cba"},
        {"empty", "", ""},
        {"two-byte", "a\xC3\xA9z",
         "z\xC3\xA9"
         "a"},
        {"three-byte",
         "\xE2\x82\xAC"
         "1",
         "1\xE2\x82\xAC"},
        {"four-byte", "x\xF0\x9F\x8D\xA6y", "y\xF0\x9F\x8D\xA6x"},
        {"stray continuation byte",
         "a\x80"
         "b",
         "b\x80"
         "a"},
        {"cut-off sequence", "a\xE2\x82",
         "\x82\xE2"
         "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringExtensions::Reverse(c.text), c.expected);
    }
}

}  // namespace
}  // namespace Tovik::Extensions
