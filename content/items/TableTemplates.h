#pragma once

#include "engine/core/Vector3.h"

namespace content {

// The classic-sorting table's layout in its own space, which is world space once the tables
// manager has placed it: the surface top, the generator's spawn area and the gameplay view.
inline constexpr float ClassicTableTop = 7.0f;
// The visible top; the surface collider reaches past every edge of the view, since the room
// measures the view's bottom corners on it.
inline constexpr engine::Vector3 ClassicTableSize{7.0f, 1.0f, 9.0f};
inline constexpr engine::Vector3 ClassicSurfaceSize{30.0f, 1.0f, 40.0f};
inline constexpr engine::Vector3 ClassicSpawnCenter{0.0f, 9.0f, 1.5f};
inline constexpr engine::Vector3 ClassicSpawnExtents{2.8f, 0.5f, 2.2f};
inline constexpr engine::Vector3 ClassicCameraPosition{0.0f, 20.0f, -8.0f};
inline constexpr engine::Vector3 ClassicCameraRotation{60.0f, 0.0f, 0.0f};
// Where the play scene should stand the order boxes: the boxes manager's anchor, turned so
// that the row of boxes (local Z) runs across the table and the table lies behind their -X.
inline constexpr engine::Vector3 ClassicBoxesAnchorPosition{0.0f, ClassicTableTop, -3.0f};
inline constexpr engine::Vector3 ClassicBoxesAnchorRotation{0.0f, 90.0f, 0.0f};
inline constexpr float ClassicDistanceBetweenBoxes = 2.2f;

// Registers the table templates of the order settings.
void RegisterTableTemplates();

}  // namespace content
