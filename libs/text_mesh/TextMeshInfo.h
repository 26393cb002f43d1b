#pragma once

#include <string>
#include <vector>

namespace Tovik {

/// A text wrapped into lines: each line's text and its width in font units, kept pairwise.
struct TextMeshInfo {
    std::vector<std::string> String;
    std::vector<float> Length;

    void Append(std::string text, float width);
    // Characters over all lines, spaces included.
    int TotalCount() const;
    // The widest line; 0 without lines.
    float MaxLength() const;
};

}  // namespace Tovik
