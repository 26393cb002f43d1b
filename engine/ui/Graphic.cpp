/*
 * Collects changes to graphics and rebuilds each changed one in a later pass. The setters raise a
 * vertex or material mark and put the graphic's id in one shared queue; RebuildDirtyGraphics
 * empties that queue and calls Rebuild on the graphics that are still live and enabled. Rebuild
 * refills the mesh, passes it through the mesh effects and derives the material to draw with. The
 * queued_ flag keeps a graphic from entering the queue twice, so it has to be cleared whenever its
 * id is taken out.
 */
#include "engine/ui/Graphic.h"

#include <utility>
#include <vector>

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasUpdate.h"
#include "engine/ui/detail/UiTree.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Ids, not Refs: a clone made meanwhile would remap Refs copied while the vector grows.
std::vector<InstanceId>& RebuildQueue() {
    static std::vector<InstanceId> queue;
    return queue;
}

Ref<Material>& DefaultMaterialSlot() {
    static Ref<Material> slot;
    return slot;
}

}  // namespace

Graphic::Graphic() {
    detail::EnsureCanvasSystem();
}

Graphic::Graphic(const Graphic& other) : Behaviour(other), ICanvasRaycastFilter(other) {
    // Only the authored fields are copied, so queued_ starts false even if the source is waiting
    // in the queue. A copied true would make Queue() return early and the clone would never be
    // rebuilt.
    CopyAuthored(*this, other);
    detail::EnsureCanvasSystem();
}

Graphic::~Graphic() = default;

void Graphic::SetColor(Color value) {
    if (value == color_) {
        return;
    }
    color_ = value;
    SetVerticesDirty();
}

Material* Graphic::material() const {
    Material* own = material_.get();
    return own != nullptr ? own : defaultMaterial();
}

void Graphic::SetMaterial(Material* value) {
    if (material_ == Ref<Material>(value)) {
        return;
    }
    material_ = value;
    SetMaterialDirty();
}

Material* Graphic::defaultMaterial() const {
    return &defaultGraphicMaterial();
}

Material* Graphic::materialForRendering() const {
    Material* built = materialForRendering_.get();
    // Falls back to material() before the first rebuild, and also when the built material is no
    // longer there.
    return built_ && built != nullptr ? built : material();
}

Texture* Graphic::mainTexture() const {
    return &Texture2D::whiteTexture();
}

void Graphic::SetRendererAlpha(float value) {
    rendererAlpha_ = Mathf::Clamp01(value);
}

RectTransform* Graphic::rectTransform() const {
    return detail::RectOf(gameObject());
}

Canvas* Graphic::canvas() const {
    return detail::NearestCanvas(gameObject());
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    Queue();
}

void Graphic::SetMaterialDirty() {
    materialDirty_ = true;
    Queue();
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::Queue() {
    if (queued_) {
        return;
    }
    queued_ = true;
    RebuildQueue().push_back(instanceId());
}

void Graphic::Rebuild() {
    // The marks go first, so a mark made while building waits for the next update.
    if (verticesDirty_) {
        verticesDirty_ = false;
        mesh_.Clear();
        // Without a rect transform the mesh stays empty. OnPopulateMesh relies on this check, as
        // it uses the rect without testing it.
        if (rectTransform() != nullptr) {
            OnPopulateMesh(mesh_);
            // Effects run one after another on the same mesh, so each sees what the previous ones
            // made of it.
            for (BaseMeshEffect* effect : GetComponents<BaseMeshEffect>()) {
                if (effect->isActiveAndEnabled()) {
                    effect->ModifyMesh(mesh_);
                }
            }
        }
    }
    if (materialDirty_) {
        materialDirty_ = false;
        materialForRendering_ = GetModifiedMaterial(material());
        // Set before UpdateMaterial, so an override asking for materialForRendering() gets the
        // material just derived.
        built_ = true;
        UpdateMaterial();
    }
}

bool Graphic::IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*camera*/) const {
    return true;
}

Material& Graphic::defaultGraphicMaterial() {
    // The material is made on first use, and made again if the one in the slot has gone.
    if (Material* existing = DefaultMaterialSlot().get()) {
        return *existing;
    }
    Material& made = Assets::Create<Material>(Shader::Find("UI/Default"));
    made.SetName("Default UI Material");
    DefaultMaterialSlot() = made;
    return made;
}

void Graphic::Awake() {
    detail::EnsureRectTransform(gameObject());
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect area = rectTransform()->rect();
    const Color32 tint = color_;
    // The corners run round the rect from (xMin, yMin), with texture coordinates from 0 to 1. The
    // two triangles share the diagonal between vertices 0 and 2 and keep the same winding.
    vh.AddVert({area.xMin(), area.yMin(), 0.0f}, tint, {0.0f, 0.0f});
    vh.AddVert({area.xMin(), area.yMax(), 0.0f}, tint, {0.0f, 1.0f});
    vh.AddVert({area.xMax(), area.yMax(), 0.0f}, tint, {1.0f, 1.0f});
    vh.AddVert({area.xMax(), area.yMin(), 0.0f}, tint, {1.0f, 0.0f});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

namespace detail {

void RebuildDirtyGraphics() {
    // The queue is swapped for an empty one, so graphics marked during the loop join the next pass
    // and cannot disturb this iteration.
    const std::vector<InstanceId> queue = std::exchange(RebuildQueue(), {});
    for (const InstanceId id : queue) {
        auto* graphic = dynamic_cast<Graphic*>(LookupLive(id));
        if (graphic == nullptr) {
            continue;
        }
        // Cleared before the active check and the rebuild; otherwise neither enabling the graphic
        // later nor a mark made while building could queue it again.
        graphic->queued_ = false;
        // An inactive graphic keeps its marks; enabling it queues it again.
        if (!graphic->isActiveAndEnabled()) {
            continue;
        }
        InvokeHook(*graphic, "Rebuild", [graphic] { graphic->Rebuild(); });
    }
}

void ResetGraphicQueue() {
    RebuildQueue().clear();
}

}  // namespace detail
}  // namespace engine
