#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Places its children in a row, left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;
};

}  // namespace engine
