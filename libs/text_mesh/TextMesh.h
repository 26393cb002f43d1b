#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "libs/text_mesh/TextMeshInfo.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Font.h"

namespace Tovik {

/// A text drawn in the 3D scene from its own mesh of glyph quads: wrapped to a width and a
/// height, aligned around the origin, with an optional outline or drop shadow. Setters only raise
/// dirty flags; the mesh and material are rebuilt once a frame. Works in font pixels at
/// `FontSize`, scaled by `CharacterSize`.
///
/// A glyph wider than `MaxWidth` on its own keeps a line of its own rather than leaving an empty
/// line before it.
class TextMesh : public engine::Behaviour {
public:
    enum class HorizontalAlignment { Center = 0, Left = 1, Right = 2 };
    enum class VerticalAlignment { Center = 0, Top = 1, Bottom = 2 };
    // Bits: 1 outline, 2 shadow; both together draw both.
    enum class TextEffect { None = 0, Outline = 1, Shadow = 2 };
    enum class DirtyFlags { None = 0, Mesh = 1, Material = 2 };

    // The shader of the materials texts make; it multiplies glyph alpha, vertex colour and
    // "_AlphaColor".
    static constexpr std::string_view Shader = "TextMesh/Alpha";
    static int AlphaColor();

    // Text and font
    const std::string& Text() const { return _text; }
    void SetText(std::string value);
    engine::Font* Font() const { return _font.get(); }
    void SetFont(engine::Font* value);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int value);
    // Scale of all geometry; a change rebuilds the mesh.
    float CharacterSize() const { return _characterSize; }
    void SetCharacterSize(float value);

    // Colour and layout
    engine::Color Color() const { return _color; }
    // Always stored; a new alpha rebuilds the material, new red, green or blue the mesh.
    void SetColor(engine::Color value);
    // The colour with alpha 1.
    engine::Color SolidColor() const;
    HorizontalAlignment Horizontal() const { return _horizontal; }
    void SetHorizontal(HorizontalAlignment value);
    VerticalAlignment Vertical() const { return _vertical; }
    void SetVertical(VerticalAlignment value);
    int SpacingX() const { return _spacingX; }
    void SetSpacingX(int value);
    int SpacingY() const { return _spacingY; }
    void SetSpacingY(int value);
    // 0 means no limit; a negative limit shows nothing.
    int MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(int value);
    int MaxHeight() const { return _maxHeight; }
    void SetMaxHeight(int value);
    // True: a space after a digit does not end a word, so "1 000 000" never wraps inside.
    bool BreakDigits() const { return _breakDigits; }
    void SetBreakDigits(bool value);

    // Effects; their colours and sizes rebuild the mesh only while their effect is on.
    TextEffect Effect() const { return _effect; }
    void SetEffect(TextEffect value);
    bool IsOutlineActive() const;
    bool IsShadowActive() const;
    bool IsNoEffectsActive() const { return _effect == TextEffect::None; }
    float OutlineSize() const { return _outlineSize; }
    void SetOutlineSize(float value);
    engine::Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(engine::Color value);
    engine::Vector2 ShadowOffset() const { return _shadowOffset; }
    void SetShadowOffset(engine::Vector2 value);
    engine::Color ShadowColor() const { return _shadowColor; }
    void SetShadowColor(engine::Color value);
    float EffectsShiftZ() const { return _effectsShiftZ; }
    void SetEffectsShiftZ(float value);

    // Rendering
    int SortingOrder() const { return _sortingOrder; }
    // Written to the renderer at once.
    void SetSortingOrder(int value);
    engine::MeshRenderer* Renderer() const;
    engine::Mesh* Mesh() const { return _mesh.get(); }

    // State
    DirtyFlags RaisedDirtyFlags() const { return _dirty; }
    bool Dirty() const { return _dirty != DirtyFlags::None; }
    bool AllDirty() const;
    // Width and height of the last build; before any, worked out from the current text. Zero
    // when there is nothing to show.
    engine::Vector2 Size() const;

    // Nothing without a font (the flags stay raised); otherwise rebuilds what is dirty.
    void UpdateView(bool requestCharacters);
    // The text cut into lines; none when there is nothing to show.
    std::optional<TextMeshInfo> GetWrappedText() const;

    // Materials: opaque texts of one font share one material; a translucent one gets its own.
    static engine::Material* FindMaterial(engine::Font* font);
    static engine::Material* CreateMaterial(engine::Font* font, bool addToCache);
    void DestroyMaterial(engine::Material* material);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned() override;

private:
    /// Line metrics in font pixels at fontSize.
    struct Metrics {
        int lineAdvance = 0;     // e
        float firstLine = 0.0f;  // d: the ascent
    };

    std::optional<Metrics> ComputeMetrics() const;
    void Raise(DirtyFlags flags);
    void UpdateMaterial();
    // Made on first use, marked dynamic and handed to the mesh filter.
    engine::Mesh& EnsureMesh();
    void RebuildMesh();
    void OnTextureRebuilt(engine::Font& font);

    // Authored
    std::string _text;
    engine::Ref<engine::Font> _font;
    int _fontSize = 24;
    float _characterSize = 1.0f;
    engine::Color _color = engine::Color::white();
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Center;
    int _spacingX = 0;
    int _spacingY = 0;
    int _maxWidth = 0;
    int _maxHeight = 0;
    bool _breakDigits = true;
    TextEffect _effect = TextEffect::None;
    float _outlineSize = 0.0f;
    engine::Color _outlineColor = engine::Color::red();
    engine::Vector2 _shadowOffset{3.0f, -3.0f};
    engine::Color _shadowColor{0.0f, 0.0f, 0.0f, 0.3f};
    float _effectsShiftZ = 0.1f;
    int _sortingOrder = 0;

    // Run-time state; a clone starts afresh.
    engine::Ref<engine::Mesh> _mesh;
    mutable engine::Ref<engine::MeshRenderer> _rendererInternal;  // a lookup cache
    mutable engine::Vector2 _size;  // also a cache of the size before the first build
    DirtyFlags _dirty = static_cast<DirtyFlags>(3);
    // The translucent material this text made; only that one is written to or destroyed.
    engine::Ref<engine::Material> privateMaterial_;
    engine::SubscriptionId rebuiltSubscription_;
};

}  // namespace Tovik
