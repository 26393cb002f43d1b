/*
 * Makes one weighted draw and swaps the item's shared mesh, its material or both. Without views or
 * a mesh filter nothing is drawn or changed.
 */
#include "game/items/AlternateViewModule.h"

#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

void AlternateViewModule::TrySelectView() {
    engine::MeshFilter* filter = gameObject().GetComponent<engine::MeshFilter>();
    if (_views.empty() || filter == nullptr) {
        return;
    }
    float totalWeight = 0.0f;
    for (const AlternateView& view : _views) {
        totalWeight += view.OddsWeight;
    }
    // The first unit of the range stands for the item's own look. With weights 1 and 2 the range
    // runs from 0 to 4: a roll of 0.5 changes nothing, 1.5 takes the first view and 2.5 the
    // second.
    const float roll = engine::Random::Range(0.0f, totalWeight + 1.0f);
    if (roll < 1.0f) {
        return;
    }
    float runningTotal = 1.0f;
    const AlternateView* chosen = nullptr;
    for (const AlternateView& view : _views) {
        runningTotal += view.OddsWeight;
        if (runningTotal >= roll) {
            chosen = &view;
            break;
        }
    }
    // Rounding can leave the running sum just below a roll at the very top.
    if (chosen == nullptr) {
        return;
    }
    if (engine::Mesh* mesh = chosen->Mesh.get()) {
        filter->SetSharedMesh(mesh);
    }
    if (engine::Material* material = chosen->Material.get()) {
        ::Item* item = Item();
        engine::MeshRenderer* renderer = item != nullptr ? item->MeshRenderer() : nullptr;
        if (renderer != nullptr) {
            renderer->SetSharedMaterial(material);
        }
    }
}
