#pragma once

#include <type_traits>

/// How the HUD shows a box's targets: a bit set, read by the counters.
enum class UiOptions : int {
    None = 0,
    ShowAllItems = 1,
    ShowItemsSequentially = 2,
    HorrorCounters = 8,
    HideAllItems = 16,
    LiquidsCounters = 32,
    ShowProgressBar = 256,
    ShowHorrorBackground = 512,
    JointedAnimations = 65536,
    // JointedAnimations with LiquidsCounters.
    JointedLiquids = 65568,
};

constexpr UiOptions operator|(UiOptions a, UiOptions b) {
    return static_cast<UiOptions>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr UiOptions operator&(UiOptions a, UiOptions b) {
    return static_cast<UiOptions>(static_cast<int>(a) & static_cast<int>(b));
}

// Whether every bit of `flags` is set in `value`.
constexpr bool HasFlags(UiOptions value, UiOptions flags) {
    return (value & flags) == flags;
}
