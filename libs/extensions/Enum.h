#pragma once

#include "engine/core/EnumTraits.h"

#include <vector>

namespace Tovik {

/// Every value of an enumeration with a name table, in the table's order.
class Enum {
public:
    template <engine::HasEnumTable T>
    static std::vector<T> GetValues() {
        return engine::EnumTraits<T>::values();
    }
};

}  // namespace Tovik
