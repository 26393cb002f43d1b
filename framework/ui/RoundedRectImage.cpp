/*
 * Draws one sprite as a rounded rectangle made of 16 vertices and 18 triangles. The setters clamp
 * and store radii, and mark the vertices dirty only when the stored value is one the current
 * linked mode draws. OnPopulateMesh then takes the four radii from CornerRadii, limits them to the
 * rectangle and emits four vertices per corner. The triangle table refers to those vertices by
 * position, so the two must be changed together.
 */
#include "framework/ui/RoundedRectImage.h"

#include "engine/core/Rect.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace PlexaTools::UI {

namespace {

struct Corner {
    float x;
    float y;
    float u;
    float v;
};

// Indices into the corners array of OnPopulateMesh: 0-3 left-bottom, 4-7 right-bottom, 8-11
// right-top, 12-15 left-top. The inner vertices are 2, 5, 8 and 15, which is why they alone form
// the centre.
constexpr int Triangles[18][3] = {
    {0, 1, 3},    {2, 3, 1},     // left-bottom corner
    {3, 2, 4},    {5, 4, 2},     // bottom edge
    {7, 4, 6},    {5, 6, 4},     // right-bottom corner
    {6, 5, 8},    {11, 6, 8},    // right edge
    {10, 11, 9},  {8, 9, 11},    // right-top corner
    {9, 8, 14},   {15, 14, 8},   // top edge
    {13, 14, 12}, {15, 12, 14},  // left-top corner
    {1, 12, 2},   {15, 2, 12},   // left edge
    {2, 15, 5},   {8, 5, 15},    // centre
};

}  // namespace

void RoundedRectImage::SetIsCornersLinked(bool value) {
    if (value == _isCornersLinked) {
        return;
    }
    _isCornersLinked = value;
    SetVerticesDirty();
}

void RoundedRectImage::SetRadius(float value) {
    const float radius = std::max(value, 0.0f);
    if (radius == _radius) {
        return;
    }
    _radius = radius;
    // While the corners are unlinked this value is only stored; linking them later rebuilds with
    // it.
    if (_isCornersLinked) {
        SetVerticesDirty();
    }
}

void RoundedRectImage::SetLeftBottomRadius(float value) {
    SetCornerRadius(_leftBottomRadius, value);
}

void RoundedRectImage::SetLeftTopRadius(float value) {
    SetCornerRadius(_leftTopRadius, value);
}

void RoundedRectImage::SetRigthTopRadius(float value) {
    SetCornerRadius(_rigthTopRadius, value);
}

void RoundedRectImage::SetRightBottomRadius(float value) {
    SetCornerRadius(_rightBottomRadius, value);
}

// Takes the field itself by reference, so the four corner setters share one clamp and one change
// test.
void RoundedRectImage::SetCornerRadius(float& corner, float value) {
    const float radius = std::max(value, 0.0f);
    if (radius == corner) {
        return;
    }
    corner = radius;
    if (!_isCornersLinked) {
        SetVerticesDirty();
    }
}

std::array<float, 4> RoundedRectImage::CornerRadii() const {
    if (_isCornersLinked) {
        return {_radius, _radius, _radius, _radius};
    }
    return {_leftBottomRadius, _rightBottomRadius, _rigthTopRadius, _leftTopRadius};
}

void RoundedRectImage::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::Rect rect = rectTransform()->rect();
    std::array<float, 4> r = CornerRadii();
    for (float& radius : r) {
        // Half of each side is the limit, so neighbouring corners cannot overlap: in a 100 by 60
        // rectangle a radius of 40 becomes min(50, 30, 40) = 30. Only the local copy is cut, so a
        // larger rectangle gets the stored radius back.
        radius = std::min({rect.width / 2.0f, rect.height / 2.0f, radius});
    }
    const float x0 = rect.xMin();
    const float y0 = rect.yMin();
    const float x1 = rect.xMax();
    const float y1 = rect.yMax();
    // Each row is x, y, u, v, with 0.5 as the sprite's middle. For a rectangle from (-50, -30) to
    // (50, 30) and radius 30, vertex 2 lies at (-20, 0) with uv (0.5, 0.5).
    const Corner corners[16] = {
        {x0, y0, 0.0f, 0.0f},
        {x0, y0 + r[0], 0.0f, 0.5f},
        {x0 + r[0], y0 + r[0], 0.5f, 0.5f},
        {x0 + r[0], y0, 0.5f, 0.0f},
        {x1 - r[1], y0, 0.5f, 0.0f},
        {x1 - r[1], y0 + r[1], 0.5f, 0.5f},
        {x1, y0 + r[1], 1.0f, 0.5f},
        {x1, y0, 1.0f, 0.0f},
        {x1 - r[2], y1 - r[2], 0.5f, 0.5f},
        {x1 - r[2], y1, 0.5f, 1.0f},
        {x1, y1, 1.0f, 1.0f},
        {x1, y1 - r[2], 1.0f, 0.5f},
        {x0, y1 - r[3], 0.0f, 0.5f},
        {x0, y1, 0.0f, 1.0f},
        {x0 + r[3], y1, 0.5f, 1.0f},
        {x0 + r[3], y1 - r[3], 0.5f, 0.5f},
    };
    const engine::Color32 tint = color();
    for (const Corner& c : corners) {
        engine::UIVertex vertex;
        vertex.position = {c.x, c.y, 0.0f};
        // Only position, colour and the first texture coordinate carry anything.
        vertex.normal = engine::Vector3::zero();
        vertex.tangent = engine::Vector4();
        vertex.color = tint;
        vertex.uv0 = GetAbsoluteUvFromRelated(engine::Vector2{c.u, c.v});
        vh.AddVert(vertex);
    }
    for (const auto& triangle : Triangles) {
        vh.AddTriangle(triangle[0], triangle[1], triangle[2]);
    }
}

}  // namespace PlexaTools::UI
