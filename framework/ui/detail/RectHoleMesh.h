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

// 20 vertices and 24 triangles: four soft bands around a clear hole.
void BuildRectHoleMesh(engine::VertexHelper& vh, const RectHoleParams& params);

}  // namespace PlexaTools::UI::detail
