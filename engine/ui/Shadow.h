#pragma once

#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

/// A copy of the graphic's mesh drawn behind it, offset and tinted.
class Shadow : public BaseMeshEffect {
public:
    Shadow() = default;
    Shadow(const Shadow& other) = default;

    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color value);
    // In canvas units; y up.
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 value);
    // On: the copy's alpha is the effect's times the graphic's own vertex alpha.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Puts tinted copies at these offsets behind the mesh, in order (the first lowest).
    void AddCopiesBehind(VertexHelper& vh, const Vector2* offsets, int count) const;

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
