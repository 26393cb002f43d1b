#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/VertexHelper.h"

#include <functional>

namespace PlexaTools::UI::detail {

/// What both rect-hole graphics feed the shared mesh builder.
struct RectHoleParams {
    engine::Rect graphicRect;  // R
    engine::Rect focusedRect;  // the authored hole
    float margin = 100.0f;
    float padding = 0.0f;
    float rectLerp = 1.0f;
    // The sprite image limits the padding to half the hole; the plain shade does not.
    bool limitPadding = false;
    engine::Color32 color;
    // From the relative texture coordinate to the one stored.
    std::function<engine::Vector2(engine::Vector2)> mapUv;
};

// The rect moved out by `by` on every side (in for a negative `by`).
inline engine::Rect GrowRect(engine::Rect rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2.0f * by, rect.height + 2.0f * by};
}

// 20 vertices and 24 triangles: four soft bands around a clear hole.
void BuildRectHoleMesh(engine::VertexHelper& vh, const RectHoleParams& params);

}  // namespace PlexaTools::UI::detail
