/*
 * Keeps the lines of a wrapped text paired with their widths and works out the character count and
 * the widest width from them.
 */
#include "libs/text_mesh/TextMeshInfo.h"

#include "libs/text_mesh/detail/Utf8Chars.h"

#include <algorithm>
#include <utility>

namespace Tovik {

void TextMeshInfo::Append(std::string text, float width) {
    String.push_back(std::move(text));
    Length.push_back(width);
}

int TextMeshInfo::TotalCount() const {
    int count = 0;
    // Decoded characters are counted, not bytes.
    for (const std::string& line : String) {
        count += static_cast<int>(detail::SplitUtf8(line).size());
    }
    return count;
}

float TextMeshInfo::MaxLength() const {
    return Length.empty() ? 0.0f : *std::max_element(Length.begin(), Length.end());
}

}  // namespace Tovik
