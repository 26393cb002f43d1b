/*
 * Checks ToUpperInvariant on UTF-8 text across several scripts, with a table of inputs and exact
 * expected bytes.
 */
#include "engine/text/TextCase.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A character changes only when it has a single capital of its own. Everything else, broken UTF-8
// included, must come out byte for byte as it went in.
TEST(TextCaseTest, UpperCasingIsInvariantAndKeepsWhatHasNoCapital) {
    struct Case {
        const char* name;
        const char* text;
        const char* upper;
    };
    // The sharp s stays because its usual capital form is two letters. The division sign sits
    // among the Latin-1 small letters, where a plain shift by 0x20 would turn it into a
    // multiplication sign, while the capital of ÿ lies outside Latin-1. The malformed strings are
    // split into pieces because a hex escape would otherwise swallow the letter b after it.
    const Case cases[] = {
        {"ascii", "day 12, start!", "DAY 12, START!"},
        {"latin-1", "été ÿ", "ÉTÉ Ÿ"},
        {"sharp s stays", "straße", "STRAßE"},
        {"division sign stays", "÷", "÷"},
        {"micro sign to capital mu", "µ", "Μ"},
        {"dotless i", "ı", "I"},
        {"latin extended-a", "łódź", "ŁÓDŹ"},
        {"greek with final sigma", "λόγος", "ΛΌΓΟΣ"},
        {"cyrillic", "день ё", "ДЕНЬ Ё"},
        {"armenian", "բարի", "ԲԱՐԻ"},
        {"already upper", "DAY", "DAY"},
        {"malformed bytes pass through",
         "a\xFF"
         "b\xC3",
         "A\xFF"
         "B\xC3"},
        {"emoji untouched", "😀x", "😀X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToUpperInvariant(c.text), c.upper);
    }
}

}  // namespace
}  // namespace engine
