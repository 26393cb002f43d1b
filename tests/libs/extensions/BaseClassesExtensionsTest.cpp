/*
 * Checks that version text is parsed into four parts and that the result prints back, compares and
 * fails as expected. Parsing returns a result object, so the tests look at ok() before using
 * value() or error(). The ordering test skips that check, since its texts are all well formed.
 */
#include "libs/extensions/BaseClassesExtensions.h"

#include <gtest/gtest.h>

#include <string>

namespace Tovik::Extensions {
namespace {

using Version = BaseClassesExtensions::Version;

TEST(BaseClassesExtensionsTest, ToVersionReadsTwoToFourParts) {
    struct Case {
        const char* text;
        Version expected;
    };
    const Case cases[] = {
        {"1.2", {1, 2, -1, -1}},
        {"1.2.3", {1, 2, 3, -1}},
        {"10.0.42.7", {10, 0, 42, 7}},
        {"0.0", {0, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto version = BaseClassesExtensions::ToVersion(c.text);
        ASSERT_TRUE(version.ok()) << version.error();
        EXPECT_EQ(version.value(), c.expected);
        EXPECT_EQ(version.value().ToString(), c.text);
    }
}

TEST(BaseClassesExtensionsTest, MalformedVersionTextIsAFailureNamingIt) {
    // Covers too few and too many parts, empty parts, signs, letters, a trailing space and a
    // number too large for a 32-bit int.
    const char* const texts[] = {"",    "1",    "1.2.3.4.5", "1..2", "1.2.",         ".1.2",
                                 "a.b", "1.-2", "1.2 ",      "+1.2", "1.99999999999"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto version = BaseClassesExtensions::ToVersion(text);
        EXPECT_FALSE(version.ok());
        EXPECT_NE(version.error().find(std::string("'") + text + "'"), std::string::npos);
    }
}

TEST(BaseClassesExtensionsTest, VersionsOrderPartByPartWithMissingPartsFirst) {
    const auto read = [](const char* text) {
        return BaseClassesExtensions::ToVersion(text).value();
    };
    EXPECT_LT(read("1.2"), read("1.10"));
    // An absent part is stored as -1, so 1.2 sorts below 1.2.0, whose third part is 0.
    EXPECT_LT(read("1.2"), read("1.2.0"));
    EXPECT_LT(read("1.2.9"), read("1.3"));
    EXPECT_LT(read("2.0.0.1"), read("2.0.1"));
    EXPECT_EQ(read("3.4.5"), read("3.4.5"));
}

}  // namespace
}  // namespace Tovik::Extensions
