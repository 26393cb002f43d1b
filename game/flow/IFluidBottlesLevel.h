#pragma once

/// What the controller needs of a level that pours liquids from bottles (ice cream, burgers,
/// brew): whether the well-done screen appends the bottles' renderers, and removing the bottles.
/// The controller reaches it by a dynamic_cast of the part's level object.
class IFluidBottlesLevel {
public:
    virtual ~IFluidBottlesLevel() = default;

    // True when the well-done screen adds the bottles' fluid renderers to its own camera.
    virtual bool AppendFluids() const = 0;
    // Destroys every bottle object the level made and forgets them; nothing when it has none.
    virtual void DestroyBottles() = 0;
};
