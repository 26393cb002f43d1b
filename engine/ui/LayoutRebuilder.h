#pragma once

namespace engine {

class RectTransform;

/// Layout on demand, for code that must read laid-out rects before the canvas update.
namespace LayoutRebuilder {

// Lays out `rect` and everything below it now: fitters and layout groups, widths then heights.
void ForceRebuildLayoutImmediate(RectTransform& rect);
// Nothing to do: every canvas update lays out every canvas.
void MarkLayoutForRebuild(RectTransform& rect);

}  // namespace LayoutRebuilder
}  // namespace engine
