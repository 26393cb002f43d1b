#pragma once

#include "engine/core/TypeName.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tovik::Inspector {

/// Offers a text field's choices as a dropdown: fixed texts, or those a type's static method
/// returns when the attribute is made.
class DropdownListAttribute {
public:
    /// One static method of a type that returns dropdown texts, under the name it is asked by.
    struct TextsMethod {
        std::string_view name;
        std::vector<std::string> (*method)();
    };

    explicit DropdownListAttribute(std::vector<std::string> strings);
    // Calls the method named `methodName` among `methods`, the ones `typeName` offers. When there
    // is none it logs an error and keeps no texts.
    DropdownListAttribute(std::string_view typeName, std::span<const TextsMethod> methods,
                          std::string_view methodName);

    // T lists its methods in `static std::span<const TextsMethod> DropdownMethods()` and names
    // itself through engine::TypeName<T>.
    template <class T>
    static DropdownListAttribute FromMethod(std::string_view methodName) {
        return DropdownListAttribute(engine::TypeName<T>::Full, T::DropdownMethods(), methodName);
    }

    std::vector<std::string> Strings;
};

}  // namespace Tovik::Inspector
