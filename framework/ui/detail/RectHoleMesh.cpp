/*
 * Fills a vertex helper with a shade that covers a graphic's rect around a rectangular hole. Three
 * rects shape it: the graphic's own rect R, an outer rect O, which is the hole grown by the
 * margin, and an inner rect I, which is the hole shrunk by the padding. The corners are listed
 * once in a fixed order and then joined by index into four bands, so the vertex table and the
 * index lists must change together.
 */
#include "framework/ui/detail/RectHoleMesh.h"

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

#include <algorithm>
#include <array>

namespace PlexaTools::UI::detail {

namespace {

struct Corner {
    float x;
    float y;
    float u;
    float v;
};

// Two triangles from R's edge to O's edge, two over the corner squares, two from O to I.
void AddBand(engine::VertexHelper& vh, const std::array<int, 8>& i) {
    const int a0 = i[0], a1 = i[1], a2 = i[2], a3 = i[3];
    const int b0 = i[4], b1 = i[5], b2 = i[6], b3 = i[7];
    vh.AddTriangle(a0, b1, a1);
    vh.AddTriangle(b1, a0, b0);
    vh.AddTriangle(a1, a3, a2);
    vh.AddTriangle(b1, b2, b3);
    vh.AddTriangle(a3, b2, a2);
    vh.AddTriangle(b2, a3, b3);
}

}  // namespace

void BuildRectHoleMesh(engine::VertexHelper& vh, const RectHoleParams& params) {
    const engine::Rect& r = params.graphicRect;
    const float t = engine::Mathf::Clamp01(params.rectLerp);
    // At 0 the hole is the whole graphic and at 1 the focused rect; widths of 800 and 200 give 500
    // at 0.5.
    const engine::Vector2 corner =
        engine::Vector2::Lerp(r.position(), params.focusedRect.position(), t);
    const engine::Vector2 size = engine::Vector2::Lerp(r.size(), params.focusedRect.size(), t);
    const engine::Rect f{corner.x, corner.y, size.x, size.y};
    const float p = params.limitPadding
                        ? std::min({params.padding, f.height / 2.0f, f.width / 2.0f})
                        : params.padding;
    const engine::Rect inner =
        engine::Rect::MinMaxRect(f.xMin() + p, f.yMin() + p, f.xMax() - p, f.yMax() - p);
    const float m = params.margin;
    const engine::Rect outer =
        engine::Rect::MinMaxRect(f.xMin() - m, f.yMin() - m, f.xMax() + m, f.yMax() + m);

    const std::array<Corner, 20> vertices = {{
        {r.xMin(), r.yMin(), 0.0f, 0.0f},         {outer.xMin(), outer.yMin(), 0.0f, 0.0f},
        {inner.xMin(), inner.yMin(), 0.5f, 0.5f}, {inner.xMin(), outer.yMin(), 0.5f, 0.0f},
        {outer.xMin(), inner.yMin(), 0.0f, 0.5f}, {r.xMin(), r.yMax(), 0.0f, 1.0f},
        {outer.xMin(), outer.yMax(), 0.0f, 1.0f}, {inner.xMin(), inner.yMax(), 0.5f, 0.5f},
        {outer.xMin(), inner.yMax(), 0.0f, 0.5f}, {inner.xMin(), outer.yMax(), 0.5f, 1.0f},
        {r.xMax(), r.yMax(), 1.0f, 1.0f},         {outer.xMax(), outer.yMax(), 1.0f, 1.0f},
        {inner.xMax(), inner.yMax(), 0.5f, 0.5f}, {inner.xMax(), outer.yMax(), 0.5f, 1.0f},
        {outer.xMax(), inner.yMax(), 1.0f, 0.5f}, {r.xMax(), r.yMin(), 1.0f, 0.0f},
        {outer.xMax(), outer.yMin(), 1.0f, 0.0f}, {inner.xMax(), inner.yMin(), 0.5f, 0.5f},
        {inner.xMax(), outer.yMin(), 0.5f, 0.0f}, {outer.xMax(), inner.yMin(), 1.0f, 0.5f},
    }};
    // The bands use absolute indices 0 to 19, so the vertices must go into an empty helper.
    vh.Clear();
    for (const Corner& c : vertices) {
        engine::UIVertex vertex;
        vertex.position = {c.x, c.y, 0.0f};
        // Only position, colour and the first texture coordinate carry anything.
        vertex.normal = engine::Vector3::zero();
        vertex.tangent = engine::Vector4();
        vertex.color = params.color;
        vertex.uv0 = params.mapUv ? params.mapUv({c.u, c.v}) : engine::Vector2{c.u, c.v};
        vh.AddVert(vertex);
    }
    AddBand(vh, {0, 1, 2, 3, 15, 16, 17, 18});      // bottom
    AddBand(vh, {15, 16, 17, 19, 10, 11, 12, 14});  // right
    AddBand(vh, {10, 11, 12, 13, 5, 6, 7, 9});      // top
    AddBand(vh, {5, 6, 7, 8, 0, 1, 2, 4});          // left
}

}  // namespace PlexaTools::UI::detail
