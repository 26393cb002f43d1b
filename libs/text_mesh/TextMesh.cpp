/*
 * Keeps a text's mesh and material in step with its properties by marking what changed and
 * rebuilding it later. Setters raise dirty flags; Update calls UpdateView each frame, which
 * requests the glyphs, handles the flagged parts and clears the flags. A rebuilt font texture
 * comes back through OnTextureRebuilt and forces a new mesh at once. Opaque texts share one cached
 * material per font texture, while a translucent text owns a private one that carries its alpha.
 * That ownership decides what OnDestroy may destroy and what OnCloned has to let go.
 */
#include "libs/text_mesh/TextMesh.h"

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Tovik {
namespace {

// The flags are a scoped enum, which has no built-in bit operators, so combining and testing go
// through int.
constexpr int Bits(TextMesh::DirtyFlags flags) {
    return static_cast<int>(flags);
}

// A NaN compares as not different, so the float setters that rely on this ignore it.
bool Differs(float a, float b) {
    return std::abs(a - b) > engine::Mathf::Epsilon;
}

// Shared opaque materials, one per font texture, for every text of the run.
std::vector<engine::Ref<engine::Material>> materialsCache_;
bool facilityHooked = false;  // the clear is due at this engine run's shutdown

void EnsureFacility() {
    if (!facilityHooked) {
        facilityHooked = true;
        // The flag is reset together with the cache, so texts of a later engine run register the
        // clearing again.
        engine::Engine::OnShutdown([] {
            materialsCache_.clear();
            facilityHooked = false;
        });
    }
}

}  // namespace

int TextMesh::AlphaColor() {
    return engine::Shader::PropertyToID("_AlphaColor");
}

// Setters

void TextMesh::Raise(DirtyFlags flags) {
    // Adds to the flags already pending, so several setters in one frame cost a single rebuild.
    _dirty = static_cast<DirtyFlags>(Bits(_dirty) | Bits(flags));
}

void TextMesh::SetText(std::string value) {
    if (value == _text) {
        return;
    }
    _text = std::move(value);
    Raise(DirtyFlags::Mesh);
}

void TextMesh::SetFont(engine::Font* value) {
    if (value == _font.get()) {
        return;
    }
    _font = value;
    Raise(static_cast<DirtyFlags>(Bits(DirtyFlags::Mesh) | Bits(DirtyFlags::Material)));
}

void TextMesh::SetFontSize(int value) {
    if (value == _fontSize) {
        return;
    }
    _fontSize = value;
    Raise(DirtyFlags::Mesh);
}

void TextMesh::SetCharacterSize(float value) {
    if (!Differs(value, _characterSize)) {
        return;
    }
    _characterSize = value;
    Raise(DirtyFlags::Mesh);
}

void TextMesh::SetColor(engine::Color value) {
    // Alpha is a material property while the other channels are built into the mesh, so fading a
    // text leaves its mesh alone. The comparisons need the old colour, hence the assignment at the
    // end.
    if (Differs(value.a, _color.a)) {
        Raise(DirtyFlags::Material);
    }
    if (Differs(value.r, _color.r) || Differs(value.g, _color.g) || Differs(value.b, _color.b)) {
        Raise(DirtyFlags::Mesh);
    }
    _color = value;
}

engine::Color TextMesh::SolidColor() const {
    return {_color.r, _color.g, _color.b, 1.0f};
}

void TextMesh::SetHorizontal(HorizontalAlignment value) {
    if (value == _horizontal) {
        return;
    }
    _horizontal = value;
    Raise(DirtyFlags::Mesh);
}

void TextMesh::SetVertical(VerticalAlignment value) {
    if (value == _vertical) {
        return;
    }
    _vertical = value;
    Raise(DirtyFlags::Mesh);
}

void TextMesh::SetSpacingX(int value) {
    if (value == _spacingX) {
        return;
    }
    _spacingX = value;
    Raise(DirtyFlags::Mesh);
}

void TextMesh::SetSpacingY(int value) {
    if (value == _spacingY) {
        return;
    }
    _spacingY = value;
    Raise(DirtyFlags::Mesh);
}

void TextMesh::SetMaxWidth(int value) {
    if (value == _maxWidth) {
        return;
    }
    _maxWidth = value;
    Raise(DirtyFlags::Mesh);
}

void TextMesh::SetMaxHeight(int value) {
    if (value == _maxHeight) {
        return;
    }
    _maxHeight = value;
    Raise(DirtyFlags::Mesh);
}

void TextMesh::SetBreakDigits(bool value) {
    if (value == _breakDigits) {
        return;
    }
    _breakDigits = value;
    Raise(DirtyFlags::Mesh);
}

void TextMesh::SetEffect(TextEffect value) {
    if (value == _effect) {
        return;
    }
    _effect = value;
    Raise(DirtyFlags::Mesh);
}

bool TextMesh::IsOutlineActive() const {
    return (static_cast<int>(_effect) & static_cast<int>(TextEffect::Outline)) != 0;
}

bool TextMesh::IsShadowActive() const {
    return (static_cast<int>(_effect) & static_cast<int>(TextEffect::Shadow)) != 0;
}

void TextMesh::SetOutlineSize(float value) {
    if (!Differs(value, _outlineSize)) {
        return;
    }
    _outlineSize = value;
    // With the outline off the size is stored without a rebuild. Switching the outline on through
    // SetEffect marks the mesh, and the stored size is there by then.
    if (IsOutlineActive()) {
        Raise(DirtyFlags::Mesh);
    }
}

void TextMesh::SetOutlineColor(engine::Color value) {
    if (value == _outlineColor) {
        return;
    }
    _outlineColor = value;
    if (IsOutlineActive()) {
        Raise(DirtyFlags::Mesh);
    }
}

void TextMesh::SetShadowOffset(engine::Vector2 value) {
    if (value == _shadowOffset) {
        return;
    }
    _shadowOffset = value;
    if (IsShadowActive()) {
        Raise(DirtyFlags::Mesh);
    }
}

void TextMesh::SetShadowColor(engine::Color value) {
    if (value == _shadowColor) {
        return;
    }
    _shadowColor = value;
    if (IsShadowActive()) {
        Raise(DirtyFlags::Mesh);
    }
}

void TextMesh::SetEffectsShiftZ(float value) {
    if (!Differs(value, _effectsShiftZ)) {
        return;
    }
    _effectsShiftZ = value;
    if (!IsNoEffectsActive()) {
        Raise(DirtyFlags::Mesh);
    }
}

void TextMesh::SetSortingOrder(int value) {
    _sortingOrder = value;
    // Goes straight to the renderer and needs no dirty flag, as neither mesh nor material depends
    // on it.
    if (engine::MeshRenderer* meshRenderer = Renderer()) {
        meshRenderer->SetSortingOrder(value);
    }
}

engine::MeshRenderer* TextMesh::Renderer() const {
    // Looked up on first use and then kept; a failed lookup is not remembered, so the next call
    // tries again.
    if (!_rendererInternal) {
        _rendererInternal = GetComponent<engine::MeshRenderer>();
    }
    return _rendererInternal.get();
}

bool TextMesh::AllDirty() const {
    const int both = Bits(DirtyFlags::Mesh) | Bits(DirtyFlags::Material);
    return (Bits(_dirty) & both) == both;
}

// Frame

void TextMesh::UpdateView(bool requestCharacters) {
    engine::Font* currentFont = _font.get();
    // Returns with the flags still set, so changes made without a font are applied once one is
    // assigned.
    if (currentFont == nullptr) {
        return;
    }
    if (requestCharacters && _fontSize >= 1) {
        // Must come before the mesh step, since it can rebuild the font texture and move the
        // glyphs. That re-enters through OnTextureRebuilt, whose UpdateView(false) clears the
        // flags, and the two tests below then find nothing to do.
        currentFont->RequestCharactersInTexture(_text, _fontSize);
    }
    // A texture rebuild raised by the request above has already rebuilt everything.
    if ((Bits(_dirty) & Bits(DirtyFlags::Material)) != 0) {
        UpdateMaterial();
    }
    if ((Bits(_dirty) & Bits(DirtyFlags::Mesh)) != 0) {
        RebuildMesh();
    }
    _dirty = DirtyFlags::None;
}

void TextMesh::Awake() {
    EnsureFacility();
    gameObject().GetOrAddComponent<engine::MeshFilter>();
    gameObject().GetOrAddComponent<engine::MeshRenderer>();
    // The event is shared by all fonts, so OnTextureRebuilt has to filter for its own.
    rebuiltSubscription_ = engine::Font::textureRebuilt().Subscribe(
        [this](engine::Font& rebuilt) { OnTextureRebuilt(rebuilt); },
        engine::Ref<engine::Object>(this));
}

void TextMesh::Update() {
    UpdateView(true);
}

void TextMesh::OnTextureRebuilt(engine::Font& rebuilt) {
    if (&rebuilt != _font.get()) {
        return;
    }
    // Every glyph's texture coordinates have moved.
    Raise(DirtyFlags::Mesh);
    // Passing false avoids requesting characters again from inside the rebuild notification.
    UpdateView(false);
}

void TextMesh::OnDestroy() {
    // The handler captures this object, so it is removed before anything it would use is torn
    // down.
    engine::Font::textureRebuilt().Unsubscribe(rebuiltSubscription_);
    rebuiltSubscription_ = {};
    if (engine::Mesh* built = _mesh.get()) {
        engine::DestroyImmediate(built);
    }
    // Shared materials stay in the cache for the other texts of their font.
    if (engine::Material* own = privateMaterial_.get()) {
        DestroyMaterial(own);
    }
}

// A copy starts with handles to the source's mesh, private material and subscription. They are
// dropped, not destroyed, because the source still owns them; with both flags raised the copy then
// builds its own.
void TextMesh::OnCloned() {
    _mesh = nullptr;
    _rendererInternal = nullptr;
    _size = engine::Vector2::zero();
    _dirty = static_cast<DirtyFlags>(Bits(DirtyFlags::Mesh) | Bits(DirtyFlags::Material));
    privateMaterial_ = nullptr;
    rebuiltSubscription_ = {};
}

// Materials

void TextMesh::UpdateMaterial() {
    engine::MeshRenderer* meshRenderer = Renderer();
    engine::Font* currentFont = _font.get();
    if (meshRenderer == nullptr || currentFont == nullptr) {
        return;
    }
    engine::Material* current = meshRenderer->sharedMaterial();
    // Shared materials carry their font's name, private ones none.
    const bool isShared = current != nullptr && !current->name().empty();
    // Ownership is decided by identity, not by the empty name: a cloned text's renderer may still
    // show the source's private material, which must be neither destroyed nor written to here.
    const bool isOwn = current != nullptr && current == privateMaterial_.get();
    // An alpha above 1 is as opaque as 1, and must never be written onto a shared material.
    if (_color.a >= 1.0f) {
        if (isShared) {
            return;
        }
        // Going from alpha 0.5 back to 1 ends here: the private material is destroyed and the
        // renderer moves to the shared one.
        if (isOwn) {
            DestroyMaterial(current);
        }
        engine::Material* shared = FindMaterial(currentFont);
        if (shared == nullptr) {
            shared = CreateMaterial(currentFont, true);
        }
        meshRenderer->SetSharedMaterial(shared);
        return;
    }
    // The first drop below full alpha creates the private material; later alpha changes reuse it
    // and only write the new value.
    if (!isOwn) {
        engine::Material* own = CreateMaterial(currentFont, false);
        privateMaterial_ = own;
        meshRenderer->SetSharedMaterial(own);
    }
    // Empty when CreateMaterial failed for a font without a material, in which case there is
    // nothing to write.
    if (engine::Material* own = privateMaterial_.get()) {
        own->SetFloat(AlphaColor(), _color.a);
    }
}

engine::Material* TextMesh::FindMaterial(engine::Font* font) {
    if (font == nullptr) {
        return nullptr;
    }
    // Destroyed materials are removed first, because the loop below dereferences each entry
    // without a check.
    std::erase_if(materialsCache_, [](const engine::Ref<engine::Material>& m) { return !m; });
    const engine::Material* fontMaterial = font->material();
    const engine::Texture* texture =
        fontMaterial != nullptr ? fontMaterial->mainTexture() : nullptr;
    for (const engine::Ref<engine::Material>& cached : materialsCache_) {
        // Matched by texture and not by font name, so two fonts drawing from the same texture
        // share one material.
        if (cached->mainTexture() == texture) {
            return cached.get();
        }
    }
    return nullptr;
}

engine::Material* TextMesh::CreateMaterial(engine::Font* font, bool addToCache) {
    if (font == nullptr || font->material() == nullptr) {
        return nullptr;
    }
    // The cache may grow below, so its clearing at shutdown is registered first.
    EnsureFacility();
    engine::Material& material = engine::Assets::Create<engine::Material>(*font->material());
    material.SetShader(engine::Shader::Find(std::string(Shader)));
    if (addToCache) {
        material.SetName(font->name());
        materialsCache_.emplace_back(material);
    } else {
        // A name left on the copy would make UpdateMaterial take it for a shared material and
        // leave it in place once the text turns opaque.
        material.SetName("");
    }
    return &material;
}

void TextMesh::DestroyMaterial(engine::Material* material) {
    if (material == nullptr) {
        return;
    }
    engine::MeshRenderer* meshRenderer = Renderer();
    // Detached before it is destroyed, so the renderer is not left pointing at a dead material.
    if (meshRenderer != nullptr && meshRenderer->sharedMaterial() == material) {
        meshRenderer->SetSharedMaterial(nullptr);
    }
    if (material == privateMaterial_.get()) {
        privateMaterial_ = nullptr;
    }
    // Destroyed immediately, so the caller's pointer must not be used after this call.
    engine::DestroyImmediate(material);
}

}  // namespace Tovik
