#pragma once

#include "game/levels/fluids/FluidBottleModule.h"

/// A pourable elixir on the brew table. Its drag anchors the bottle for the length of each drag
/// and shifts it beside the finger.
class ElixirBottle : public FluidBottleModule {
public:
    static constexpr engine::Vector3 DragShift{0.38f, 0.3f, 0.0f};

    SimpleDragModule* CreateDragModule() override;
};
