#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Places its children in a column, top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;
};

}  // namespace engine
