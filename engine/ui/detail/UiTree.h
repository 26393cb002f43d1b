#pragma once

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

namespace detail {

// The nearest enabled canvas on `go` or above it, or nullptr.
Canvas* NearestCanvas(const GameObject& go);
// The object's transform as a rect transform, or nullptr.
RectTransform* RectOf(const GameObject& go);
// Puts a rect transform in place of a plain one, keeping the pose and the children (a reference
// to the plain transform taken before is gone afterwards), and brings its tree's local positions
// in line with their anchored positions.
RectTransform& EnsureRectTransform(GameObject& go);
// After a rect changed: the graphics there are marked dirty, then every active, enabled
// behaviour there hears `OnRectTransformDimensionsChange`.
void NotifyDimensionsChanged(RectTransform& rect);

}  // namespace detail
}  // namespace engine
