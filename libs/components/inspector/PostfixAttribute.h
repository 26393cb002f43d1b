#pragma once

#include <string>
#include <utility>

namespace Tovik::Inspector {

/// A unit or note written after a field, in a column of the given width.
class PostfixAttribute {
public:
    PostfixAttribute(std::string text, float width) : Text(std::move(text)), Width(width) {}

    std::string Text;
    float Width = 0.0f;
};

}  // namespace Tovik::Inspector
