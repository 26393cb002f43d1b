#pragma once

#include <string>
#include <string_view>

namespace engine {

// Upper case by the invariant culture, one code point at a time: ASCII, Latin-1, Latin
// Extended-A, Greek, Cyrillic and Armenian letters change; 'ß' and letters without a one-to-one
// capital stay as they are.
char32_t ToUpperInvariant(char32_t ch);
// The same over UTF-8 text; malformed bytes pass through untouched.
std::string ToUpperInvariant(std::string_view text);

}  // namespace engine
