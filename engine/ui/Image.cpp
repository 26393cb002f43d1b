/*
 * Turns a sprite, or a plain tint without one, into mesh vertices, and answers the texture and
 * preferred size that go with it. The setters store a value and mark the graphic dirty only when
 * it really changes. OnPopulateMesh later reads those fields, takes the area from DrawingRect and
 * hands a partial fill to PopulateFilled or PopulateRadial. Texture coordinates are worked out
 * from the whole drawing area on each path, so a partial fill cuts the picture instead of
 * squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

/// Maps points of the drawing rect onto the sprite's part of its texture.
struct UvMap {
    // The full drawing rect, even when only part of it gets drawn.
    Rect area;
    Vector4 outer{0.0f, 0.0f, 1.0f, 1.0f};  // uMin, vMin, uMax, vMax

    // Goes through the 0..1 position in `area`: with u running from 0.25 to 0.5, a point halfway
    // across gets 0.375.
    Vector2 operator()(Vector2 p) const {
        const Vector2 t = Rect::PointToNormalized(area, p);
        return {Mathf::LerpUnclamped(outer.x, outer.z, t.x),
                Mathf::LerpUnclamped(outer.y, outer.w, t.y)};
    }
};

void AddQuad(VertexHelper& vh, const Rect& quad, const UvMap& uv, Color32 tint) {
    // Read before any vertex is added, so the indices hold even if the helper already has some.
    // The corners go bottom-left, top-left, top-right, bottom-right, and both triangles run
    // clockwise along the shared diagonal.
    const int start = vh.currentVertCount();
    for (const Vector2 corner :
         {Vector2{quad.xMin(), quad.yMin()}, Vector2{quad.xMin(), quad.yMax()},
          Vector2{quad.xMax(), quad.yMax()}, Vector2{quad.xMax(), quad.yMin()}}) {
        vh.AddVert({corner.x, corner.y, 0.0f}, tint, uv(corner));
    }
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Degrees in [0, 360).
float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next line makes it 270.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Where a ray from the rect's centre at `degrees` leaves the rect.
Vector2 EdgePoint(const Rect& area, float degrees) {
    const Vector2 half = area.size() * 0.5f;
    const Vector2 dir{Mathf::Cos(degrees * Mathf::Deg2Rad), Mathf::Sin(degrees * Mathf::Deg2Rad)};
    // The nearer pair of sides stops the ray. With half sizes 50 and 20 at 45 degrees the
    // distances are about 70.7 and 28.3, so it leaves through the top at (20, 20) from the centre.
    float reach = Mathf::Infinity;
    // A ray almost parallel to a pair of sides is not limited by them, and dividing by a near-zero
    // part is avoided. Sine and cosine are never both that small, so `reach` always gets a finite
    // bound.
    if (Mathf::Abs(dir.x) > 1e-6f) {
        reach = Mathf::Min(reach, half.x / Mathf::Abs(dir.x));
    }
    if (Mathf::Abs(dir.y) > 1e-6f) {
        reach = Mathf::Min(reach, half.y / Mathf::Abs(dir.y));
    }
    return area.center() + dir * reach;
}

}  // namespace

Sprite* Image::sprite() const {
    return sprite_.get();
}

void Image::SetSprite(Sprite* value) {
    if (sprite_ == Ref<Sprite>(value)) {
        return;
    }
    sprite_ = value;
    // A new sprite can change the texture and the preferred size as well as the mesh, so marking
    // the vertices alone would not do.
    SetAllDirty();
}

void Image::SetType(Type value) {
    if (value != type_) {
        type_ = value;
        SetVerticesDirty();
    }
}

void Image::SetFillMethod(FillMethod value) {
    if (value != fillMethod_) {
        fillMethod_ = value;
        SetVerticesDirty();
    }
}

// Stored unchecked: PopulateRadial clamps it to 0..3, and PopulateFilled takes anything but 1 as
// the near side.
void Image::SetFillOrigin(int value) {
    if (value != fillOrigin_) {
        fillOrigin_ = value;
        SetVerticesDirty();
    }
}

void Image::SetFillClockwise(bool value) {
    if (value != fillClockwise_) {
        fillClockwise_ = value;
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(float value) {
    // Clamped before the comparison, so going from 1 to 1.5 rebuilds nothing.
    const float clamped = Mathf::Clamp01(value);
    if (clamped != fillAmount_) {
        fillAmount_ = clamped;
        SetVerticesDirty();
    }
}

void Image::SetPreserveAspect(bool value) {
    if (value != preserveAspect_) {
        preserveAspect_ = value;
        SetVerticesDirty();
    }
}

void Image::SetNativeSize() {
    const Sprite* shown = sprite();
    RectTransform* rect = rectTransform();
    if (shown == nullptr || rect == nullptr) {
        return;
    }
    RectTransform::Placement placement = rect->placement();
    // With both anchors at one point, sizeDelta is the size itself.
    placement.anchorMax = placement.anchorMin;
    placement.sizeDelta = shown->rect().size();
    rect->SetPlacement(placement);
}

Texture* Image::mainTexture() const {
    if (const Sprite* shown = sprite()) {
        if (Texture2D* texture = shown->texture()) {
            return texture;
        }
        // A sprite without a texture gets plain white; the material's texture is considered only
        // when there is no sprite.
        return &Texture2D::whiteTexture();
    }
    const Material* own = material();
    Texture* fromMaterial = own != nullptr ? own->mainTexture() : nullptr;
    return fromMaterial != nullptr ? fromMaterial : &Texture2D::whiteTexture();
}

float Image::preferredWidth() const {
    const Sprite* shown = sprite();
    return shown != nullptr ? shown->rect().width : 0.0f;
}

float Image::preferredHeight() const {
    const Sprite* shown = sprite();
    return shown != nullptr ? shown->rect().height : 0.0f;
}

Rect Image::DrawingRect() const {
    Rect area = rectTransform()->rect();
    const Sprite* shown = sprite();
    // Both heights are divisors below, so a flat sprite or rect keeps the full area.
    if (!preserveAspect_ || shown == nullptr || shown->rect().height <= 0.0f ||
        area.height <= 0.0f) {
        return area;
    }
    const float spriteRatio = shown->rect().width / shown->rect().height;
    const Vector2 pivot = rectTransform()->pivot();
    // The rect is wider than the sprite, so the width shrinks. A square sprite in a 200 by 100
    // rect gets width 100, and a pivot of 0.5 moves x by half of the spare 100.
    if (area.width / area.height > spriteRatio) {
        const float width = area.height * spriteRatio;
        // Must come before the width is overwritten, as it needs the old one.
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    } else {
        const float height = area.width / spriteRatio;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    }
    return area;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const Rect area = DrawingRect();
    // A full fill takes the plain quad below, so the two fill methods only see amounts under 1 and
    // a radial sweep stays under 360 degrees.
    if (type_ == Type::Filled && fillAmount_ < 1.0f) {
        if (fillMethod_ == FillMethod::Radial360) {
            PopulateRadial(vh, area);
        } else {
            PopulateFilled(vh, area);
        }
        return;
    }
    const Sprite* shown = sprite();
    AddQuad(vh, area, {area, shown != nullptr ? shown->outerUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f}},
            color());
}

void Image::PopulateFilled(VertexHelper& vh, const Rect& area) const {
    if (fillAmount_ <= 0.0f) {
        return;
    }
    const Sprite* shown = sprite();
    const UvMap uv{area, shown != nullptr ? shown->outerUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f}};
    Rect part = area;
    // The far side is the right or the top.
    const bool fromFar = fillOrigin_ == 1;
    if (fillMethod_ == FillMethod::Horizontal) {
        // A quarter of a 200 wide rect filled from the right is 50 wide and starts at 150, showing
        // the sprite's last quarter.
        part.width = area.width * fillAmount_;
        part.x = fromFar ? area.xMax() - part.width : area.x;
    } else {
        part.height = area.height * fillAmount_;
        part.y = fromFar ? area.yMax() - part.height : area.y;
    }
    AddQuad(vh, part, uv, color());
}

// A fan from the centre over the swept part of the rect: the start and end edge points, with
// every corner passed on the way.
void Image::PopulateRadial(VertexHelper& vh, const Rect& area) const {
    if (fillAmount_ <= 0.0f) {
        return;
    }
    const Sprite* shown = sprite();
    const UvMap uv{area, shown != nullptr ? shown->outerUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f}};
    // Indexed by the origin: bottom, right, top, left, as angles counted counter-clockwise from
    // the right.
    constexpr float OriginAngles[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = OriginAngles[std::clamp(fillOrigin_, 0, 3)];
    const float sweep = fillAmount_ * 360.0f;
    // Angles grow counter-clockwise, so a clockwise sweep runs towards smaller ones.
    const float sign = fillClockwise_ ? -1.0f : 1.0f;

    struct Stop {
        float along;  // degrees from the start, in the sweep's direction
        Vector2 point;
    };
    std::vector<Stop> stops{{0.0f, EdgePoint(area, start)},
                            {sweep, EdgePoint(area, start + sign * sweep)}};
    const Vector2 centre = area.center();
    for (const Vector2 corner : {area.min(), Vector2{area.xMax(), area.yMin()}, area.max(),
                                 Vector2{area.xMin(), area.yMax()}}) {
        const Vector2 d = corner - centre;
        const float angle = Mathf::Atan2(d.y, d.x) * Mathf::Rad2Deg;
        // The corner's distance along the sweep. In a square filled clockwise from the bottom
        // (-90), the bottom-left corner at -135 gives 45 and the bottom-right at -45 gives 315, so
        // a quarter fill passes only the first.
        const float along = Wrap360(sign * (angle - start));
        // Strict on both ends: a corner exactly at the end is already the end stop, and adding it
        // again would give an empty triangle.
        if (along > 0.0f && along < sweep) {
            stops.push_back({along, corner});
        }
    }
    // The end stop was put in before the corners, and these came in a fixed order, so without
    // sorting the fan would fold over itself.
    std::sort(stops.begin(), stops.end(),
              [](const Stop& a, const Stop& b) { return a.along < b.along; });

    const Color32 tint = color();
    // The centre takes this index and the stops follow it, so triangle i joins the centre to stops
    // i - 1 and i.
    const int first = vh.currentVertCount();
    vh.AddVert({centre.x, centre.y, 0.0f}, tint, uv(centre));
    for (const Stop& stop : stops) {
        vh.AddVert({stop.point.x, stop.point.y, 0.0f}, tint, uv(stop.point));
    }
    // Clockwise triangles either way round.
    for (int i = 1; i < static_cast<int>(stops.size()); ++i) {
        if (fillClockwise_) {
            vh.AddTriangle(first, first + i, first + i + 1);
        } else {
            vh.AddTriangle(first, first + i + 1, first + i);
        }
    }
}

}  // namespace engine
