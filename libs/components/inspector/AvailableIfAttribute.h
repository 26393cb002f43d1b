#pragma once

#include <string>
#include <utility>

namespace Tovik::Inspector {

/// Makes a field editable (or shown, with Hide) only under a fixed flag or while another member
/// holds, inverted on request.
class AvailableIfAttribute {
public:
    AvailableIfAttribute(bool isAvailable, bool hide) : IsAvailable(isAvailable), Hide(hide) {}
    AvailableIfAttribute(std::string propertyName, bool invert, bool hide)
        : PropertyName(std::move(propertyName)), Invert(invert), Hide(hide) {}

    bool IsAvailable = false;
    // Empty when the flag decides.
    std::string PropertyName;
    bool Invert = false;
    bool Hide = false;
};

}  // namespace Tovik::Inspector
