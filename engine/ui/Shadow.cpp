/*
 * Rebuilds a mesh as tinted, shifted copies followed by the untouched original. The setters store
 * a value and call Refresh, while ModifyMesh passes its single offset to AddCopiesBehind, which
 * does the work on the shared vertex helper.
 */
#include "engine/ui/Shadow.h"

#include <cstdint>
#include <vector>

#include "engine/ui/VertexHelper.h"

namespace engine {

void Shadow::SetEffectColor(Color value) {
    effectColor_ = value;
    Refresh();
}

void Shadow::SetEffectDistance(Vector2 value) {
    effectDistance_ = value;
    Refresh();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha_ = value;
    Refresh();
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    AddCopiesBehind(vh, &effectDistance_, 1);
}

void Shadow::AddCopiesBehind(VertexHelper& vh, const Vector2* offsets, int count) const {
    // Real copies, since Clear empties the very lists these accessors refer to.
    const std::vector<UIVertex> original = vh.vertices();
    const std::vector<int> triangles = vh.indices();
    const Color32 tint = effectColor_;
    vh.Clear();
    // Drawn in order, so the copies go first and the graphic lands on top of them.
    for (int copy = 0; copy <= count; ++copy) {
        const int base = vh.currentVertCount();
        for (UIVertex vertex : original) {
            // The last pass, with copy equal to count, leaves the vertices as they were: that is
            // the graphic itself.
            if (copy < count) {
                vertex.position.x += offsets[copy].x;
                vertex.position.y += offsets[copy].y;
                Color32 shade = tint;
                if (useGraphicAlpha_) {
                    // With both alphas at 128 this gives 128 * 128 / 255 = 64.
                    shade.a = static_cast<std::uint8_t>(shade.a * vertex.color.a / 255);
                }
                vertex.color = shade;
            }
            vh.AddVert(vertex);
        }
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            vh.AddTriangle(base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]);
        }
    }
}

}  // namespace engine
