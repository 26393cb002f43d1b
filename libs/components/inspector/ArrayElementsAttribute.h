#pragma once

#include <string>
#include <utility>

namespace Tovik::Inspector {

/// Titles each element of an array field with the element's member of the given name.
class ArrayElementsAttribute {
public:
    explicit ArrayElementsAttribute(std::string titleVariableName)
        : TitleVariableName(std::move(titleVariableName)) {}

    std::string TitleVariableName;
};

}  // namespace Tovik::Inspector
