/*
 * Runs the canvas phase: fits the active root canvases to the screen, lays out their trees,
 * rebuilds dirty graphics and then raises willRender. Layout is done in two passes over each tree,
 * all widths before any heights, because heights such as that of wrapped text depend on widths.
 * Hooks run along the way can destroy or disable objects, so lists hold Refs or ids that are
 * resolved again just before use.
 */
#include "engine/ui/detail/CanvasUpdate.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/detail/Lifecycle.h"

namespace engine::detail {
namespace {

// Its address names the facility's system.
constexpr char CanvasPhaseKey = 0;

// Every canvas made, pruned once gone. Ids, not Refs: a clone made meanwhile would remap Refs
// copied while the vector grows.
std::vector<InstanceId>& Registry() {
    static std::vector<InstanceId> registry;
    return registry;
}

bool& Updating() {
    static bool updating = false;
    return updating;
}

/// Holds the update flag for one update, exceptions included.
class UpdateScope {
public:
    UpdateScope() { Updating() = true; }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;
    ~UpdateScope() { Updating() = false; }
};

// Returns the shared state to empty, including the willRender subscribers and the update flag.
void ResetCanvasFacility() {
    Registry().clear();
    ResetGraphicQueue();
    Canvas::willRender().Clear();
    Updating() = false;
}

enum class Pass { Horizontal, Vertical };

// The layout controllers of `go` that are live and enabled: fitters first, then groups, each in
// component order.
void CollectControllers(GameObject& go, std::vector<Ref<Component>>& out) {
    if (go.IsDestroyed() || !go.activeInHierarchy()) {
        return;
    }
    // Groups are held back and appended after this object's other controllers, which go straight
    // into the output.
    std::vector<Ref<Component>> groups;
    for (ILayoutController* controller : go.GetComponents<ILayoutController>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(controller);
        if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) {
            continue;
        }
        (dynamic_cast<LayoutGroup*>(controller) != nullptr ? groups : out).emplace_back(behaviour);
    }
    out.insert(out.end(), groups.begin(), groups.end());
    Transform& t = go.transform();
    // Children come after their parent's controllers, so a parent has set its children's sizes
    // before they arrange their own.
    for (int i = 0; i < t.childCount(); ++i) {
        CollectControllers(t.GetChild(i)->gameObject(), out);
    }
}

void RunPass(RectTransform& root, Pass pass) {
    // Taken afresh each pass: the widths may have switched things on or off.
    std::vector<Ref<Component>> controllers;
    CollectControllers(root.gameObject(), controllers);
    for (const Ref<Component>& ref : controllers) {
        auto* behaviour = dynamic_cast<Behaviour*>(ref.get());
        // Checked again because a controller run earlier in this pass may have destroyed or
        // disabled this one.
        if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) {
            continue;
        }
        auto* controller = dynamic_cast<ILayoutController*>(behaviour);
        if (pass == Pass::Horizontal) {
            InvokeHook(*behaviour, "SetLayoutHorizontal",
                       [controller] { controller->SetLayoutHorizontal(); });
        } else {
            InvokeHook(*behaviour, "SetLayoutVertical",
                       [controller] { controller->SetLayoutVertical(); });
        }
    }
}

}  // namespace

void EnsureCanvasSystem() {
    EnsureSystem(&CanvasPhaseKey, Phase::Canvas, UpdateCanvases, ResetCanvasFacility);
}

void RegisterCanvas(const Canvas& canvas) {
    Registry().push_back(canvas.instanceId());
}

std::vector<Canvas*> Canvases() {
    auto& registry = Registry();
    // Drops only ids that no longer resolve at all; one that LookupAny still finds but LookupLive
    // does not stays registered and is just left out of the result.
    std::erase_if(registry, [](InstanceId id) { return LookupAny(id) == nullptr; });
    std::vector<Canvas*> live;
    for (const InstanceId id : registry) {
        if (auto* canvas = dynamic_cast<Canvas*>(LookupLive(id))) {
            live.push_back(canvas);
        }
    }
    return live;
}

void RebuildLayout(RectTransform& root) {
    root.ForceUpdateRectTransforms();
    // The horizontal pass may destroy the root, so the vertical one goes through this handle
    // instead of the reference.
    const Ref<RectTransform> handle(root);
    RunPass(root, Pass::Horizontal);
    if (RectTransform* live = handle.get()) {
        RunPass(*live, Pass::Vertical);
    }
}

void UpdateCanvases() {
    // A call made from within an update returns at once. It does so before creating a scope, whose
    // destructor would otherwise lower the outer update's flag.
    if (Updating()) {
        return;
    }
    const UpdateScope scope;
    // Gathered up front, so canvases created or removed during the update do not disturb the
    // loops.
    std::vector<Ref<Canvas>> roots;
    for (Canvas* canvas : Canvases()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            roots.emplace_back(canvas);
        }
    }
    for (const Ref<Canvas>& ref : roots) {
        Canvas* canvas = ref.get();
        RectTransform* rect = canvas != nullptr ? canvas->rectTransform() : nullptr;
        if (rect != nullptr) {
            rect->ForceUpdateRectTransforms();
            canvas->FitToScreen();
        }
    }
    // A separate loop, so every root has been fitted before any layout reads its size.
    for (const Ref<Canvas>& ref : roots) {
        Canvas* canvas = ref.get();
        RectTransform* rect = canvas != nullptr ? canvas->rectTransform() : nullptr;
        if (rect != nullptr) {
            RebuildLayout(*rect);
        }
    }
    // Comes after layout, so meshes are built from the final rects.
    RebuildDirtyGraphics();
    Canvas::willRender().Raise();
}

}  // namespace engine::detail
