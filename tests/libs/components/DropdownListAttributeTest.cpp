/*
 * Checks that a dropdown attribute gets its texts either directly or from a static method looked
 * up by name on a type. Flavours plays that type, offering two methods through a table, and a log
 * capture shows whether a lookup complained.
 */
#include "libs/components/inspector/DropdownListAttribute.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Tovik::Inspector {
namespace {

/// A type that offers dropdown texts through two static methods.
struct Flavours {
    static std::vector<std::string> Sweet() { return {"Vanilla", "Berry"}; }
    static std::vector<std::string> Sour() { return {"Lemon"}; }

    static std::span<const DropdownListAttribute::TextsMethod> DropdownMethods() {
        // Static storage keeps the array alive after the return, which the returned span depends
        // on.
        static constexpr std::array<DropdownListAttribute::TextsMethod, 2> methods{{
            {"Sweet", &Sweet},
            {"Sour", &Sour},
        }};
        return methods;
    }
};

}  // namespace
}  // namespace Tovik::Inspector

// A specialisation must sit in a namespace that encloses engine, hence the break in
// Tovik::Inspector, and must come before its first use. Full is the name the error message prints.
template <>
struct engine::TypeName<Tovik::Inspector::Flavours> {
    static constexpr std::string_view Short = "Flavours";
    static constexpr std::string_view Full = "Tests.Flavours";
};

namespace Tovik::Inspector {
namespace {

using Texts = std::vector<std::string>;

TEST(DropdownListAttributeTest, TextsComeFromTheNamedMethod) {
    const engine::LogCapture log;
    EXPECT_EQ(DropdownListAttribute::FromMethod<Flavours>("Sweet").Strings,
              (Texts{"Vanilla", "Berry"}));
    EXPECT_EQ(DropdownListAttribute::FromMethod<Flavours>("Sour").Strings, (Texts{"Lemon"}));
    EXPECT_EQ(DropdownListAttribute(Texts{"a", "b"}).Strings, (Texts{"a", "b"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST(DropdownListAttributeTest, AMissingMethodLogsAndKeepsNoTexts) {
    const engine::LogCapture log;
    // A failed lookup does not throw; it leaves an empty list and one error line.
    const DropdownListAttribute attribute = DropdownListAttribute::FromMethod<Flavours>("Salty");
    EXPECT_TRUE(attribute.Strings.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "Dropdown List: Can't find method Salty in Tests.Flavours");
}

}  // namespace
}  // namespace Tovik::Inspector
