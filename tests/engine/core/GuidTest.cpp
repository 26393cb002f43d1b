/*
 * Checks that Guid text parses to a value and is written back in lowercase, and that malformed
 * text gives an empty optional instead of an error. Further tests check the version and variant
 * digits of generated values and the comparison, ordering and hashing that containers need.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

namespace engine {
namespace {

TEST(GuidTest, ParseAndToStringRoundTrip) {
    struct Case {
        const char* name;
        const char* text;
        // The expected output, kept apart from the input because uppercase digits are accepted but
        // written in lowercase.
        const char* written;
    };
    const Case cases[] = {
        {"lowercase", "0f8fad5b-d9cb-469f-a165-70867728950e",
         "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {"uppercase is written lowercase", "7C9E6679-7425-40DE-944B-E07FC1F90AE7",
         "7c9e6679-7425-40de-944b-e07fc1f90ae7"},
        {"mixed case", "aBcDeF01-2345-6789-AbCd-Ef0123456789",
         "abcdef01-2345-6789-abcd-ef0123456789"},
        {"empty", "00000000-0000-0000-0000-000000000000", "00000000-0000-0000-0000-000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Guid> parsed = Guid::Parse(c.text);
        // Has to stop the test on failure, since the lines below dereference the optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ToString(), c.written);
        EXPECT_EQ(Guid::Parse(parsed->ToString()), parsed);
    }
    const Guid first = *Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // The bytes follow the order of the text: the first pair, 0f, is byte 0 and the last pair, 0e,
    // is byte 15.
    EXPECT_EQ(first.bytes[0], 0x0f);
    EXPECT_EQ(first.bytes[15], 0x0e);
}

TEST(GuidTest, MalformedTextGivesNone) {
    const char* const texts[] = {
        "",
        "not a guid",
        "0f8fad5bd9cb469fa16570867728950e",        // no hyphens
        "{0f8fad5b-d9cb-469f-a165-70867728950e}",  // braces
        "0f8fad5b-d9cb-469f-a165-70867728950",     // one digit short
        "0f8fad5b-d9cb-469f-a165-70867728950e0",   // one digit long
        "0f8fad5b-d9cb-469f-a165-70867728950g",    // not hex
        "0f8fad5b+d9cb-469f-a165-70867728950e",    // wrong separator
        "0f8fad5-bd9cb-469f-a165-70867728950e",    // hyphen misplaced
        " 0f8fad5b-d9cb-469f-a165-70867728950",    // leading space
        "0f8fad5b-d9cb-469f-a165-7086772895 e",    // space inside
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Guid::Parse(text).has_value());
    }
}

TEST(GuidTest, NewGuidIsVersion4AndDistinct) {
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 64; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::string text = guid.ToString();
        // Index 14 comes after 8 digits, a hyphen, 4 digits and a hyphen, and holds the version.
        // Index 19 starts the fourth group, where 8, 9, a or b means that the top two bits are 10.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_FALSE(guid.isEmpty());
        // The second member is false when the value is already in the set, so a repeat fails here.
        EXPECT_TRUE(seen.insert(guid).second);
    }
}

TEST(GuidTest, EmptyComparesAndOrders) {
    EXPECT_TRUE(Guid::Empty.isEmpty());
    EXPECT_EQ(Guid{}, Guid::Empty);
    // One has its set bit in the last byte and the other in the first, so the order shows that
    // earlier bytes weigh more.
    const Guid low = *Guid::Parse("00000000-0000-0000-0000-000000000001");
    const Guid high = *Guid::Parse("01000000-0000-0000-0000-000000000000");
    EXPECT_LT(Guid::Empty, low);
    EXPECT_LT(low, high);
    // Inserted with the higher key first, so finding 1 at the front shows that the map sorted
    // them.
    std::map<Guid, int> byId{{high, 2}, {low, 1}};
    EXPECT_EQ(byId.begin()->second, 1);
    EXPECT_NE(std::hash<Guid>{}(low), std::hash<Guid>{}(high));
}

}  // namespace
}  // namespace engine
