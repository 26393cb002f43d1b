#pragma once

#include <type_traits>
#include <typeindex>

namespace Tovik::Inspector {

/// Labels the elements of an array field with the names of an enumeration, one per value.
class EnumArrayAttribute {
public:
    template <class E>
    requires std::is_enum_v<E>
    static EnumArrayAttribute For() { return EnumArrayAttribute(std::type_index(typeid(E))); }

    explicit EnumArrayAttribute(std::type_index enumType) : EnumType(enumType) {}

    std::type_index EnumType;
};

}  // namespace Tovik::Inspector
