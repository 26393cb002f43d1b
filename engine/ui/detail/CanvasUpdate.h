#pragma once

#include <vector>

namespace engine {

class Canvas;
class RectTransform;

namespace detail {

// Plugs the canvas update into the frame once per engine run; UI components call it when made.
void EnsureCanvasSystem();

// Every canvas made, templates too, so the update can find the live ones.
void RegisterCanvas(const Canvas& canvas);
// Live canvases in creation order.
std::vector<Canvas*> Canvases();

// Fits the root canvases, lays them out, rebuilds the dirty graphics, then raises
// `Canvas::willRender`. A call from inside the update does nothing.
void UpdateCanvases();
// Layout of one subtree, top-down: on each object its fitters, then its layout group; all the
// widths first, then all the heights, since heights may depend on widths (wrapped text).
void RebuildLayout(RectTransform& root);

}  // namespace detail
}  // namespace engine
