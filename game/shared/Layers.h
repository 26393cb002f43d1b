#pragma once

/// The physics layers the authored content and the code agree on.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycasts = 2;
    static constexpr int UI = 5;
    static constexpr int IgnoreInput = 9;
    static constexpr int SelfExcluded = 10;
    static constexpr int SelfExcludedNonInteractive = 11;
    static constexpr int IgnoreAll = 12;
    static constexpr int IgnorePhysics = 13;
    static constexpr int Invisible = 14;
    static constexpr int RoomWalls = 15;
    static constexpr int CollectedItems = 16;
    static constexpr int Ui3Dto2D = 17;
    static constexpr int RaycasterOnly = 18;

    // The bit of a layer in a layer mask.
    static constexpr int Mask(int layer) { return 1 << layer; }
};
