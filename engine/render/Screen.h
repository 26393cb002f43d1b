#pragma once

#include "engine/core/Rect.h"

namespace engine {

/// The output size in pixels and the safe area, set by the backend or by headless runs. Back to
/// 1080x1920 with a full safe area at engine shutdown.
namespace Screen {

inline constexpr int DefaultWidth = 1080;
inline constexpr int DefaultHeight = 1920;

int width();
int height();
// In pixels, origin bottom-left. The whole screen unless set; it follows size changes until set.
Rect safeArea();

// Sizes below 1 are refused with an error.
void SetSize(int width, int height);
void SetSafeArea(const Rect& area);

}  // namespace Screen
}  // namespace engine
