#pragma once

#include "libs/components/inspector/EnumArrayAttribute.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Tovik::Inspector {

/// An enumeration-labelled array of weights, shown as shares of the member holding their total.
class EnumArrayOddsAttribute : public EnumArrayAttribute {
public:
    template <class E>
    requires std::is_enum_v<E>
    static EnumArrayOddsAttribute For(std::string totalWeightProperty) {
        return EnumArrayOddsAttribute(std::type_index(typeid(E)), std::move(totalWeightProperty));
    }

    EnumArrayOddsAttribute(std::type_index enumType, std::string totalWeightProperty)
        : EnumArrayAttribute(enumType), TotalWeightProperty(std::move(totalWeightProperty)) {}

    std::string TotalWeightProperty;
};

}  // namespace Tovik::Inspector
