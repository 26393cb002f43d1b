#pragma once

/// What the game camera needs of the liquid levels' screen-space fluid renderers. The real
/// module lives with the level types and reaches the camera through GameCamera's maker.
class IFluidsCameraModule {
public:
    virtual ~IFluidsCameraModule() = default;
    virtual void SetActive(bool isActive) = 0;
    virtual void Clear() = 0;
};
