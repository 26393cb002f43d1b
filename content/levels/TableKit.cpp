/*
 * Lays out the pieces that level tables have in common: the surface with its gameplay camera, the
 * item generators and the bottle slots. Each function adds named children under the given root and
 * wires them up, either by passing them to the table or by returning them for the caller to pass
 * on. Positions are local to the root, and list order is preserved in the results.
 */
#include "content/levels/TableKit.h"

#include "content/items/ContentShapes.h"
#include "content/items/TableTemplates.h"

#include "game/items/DraggableItemsGenerator.h"
#include "game/items/ItemsGeneratorSquareDistribution.h"
#include "game/items/Table.h"
#include "game/levels/fluids/BottlesTableModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <string>

namespace content {

namespace {

using engine::Vector3;

// Timing and spread given to each generator that BuildGenerators makes, on whichever table.
constexpr float SpawnInitialDelay = 0.3f;
constexpr float SpawnDelay = 0.05f;
constexpr float GameplayFieldOfView = 60.0f;
constexpr Vector3 SpawnExtents{0.6f, 0.3f, 0.6f};

}  // namespace

// The table component must already exist, since the surface and the camera are stored in it.
void BuildTableBase(engine::GameObject& root, Table& table) {
    // The box is centred half its thickness below ClassicTableTop, so its upper face lies exactly
    // at that height whatever the thickness.
    engine::GameObject& surface =
        TemplateChild(root, "Surface", {0.0f, ClassicTableTop - ClassicTableSize.y * 0.5f, 0.0f});
    // The collider takes its size from ClassicSurfaceSize and the mesh from ClassicTableSize, so
    // the area that holds items is set apart from the visible top.
    engine::BoxCollider& collider =
        surface.AddComponent<engine::BoxCollider>(Vector3::zero(), ClassicSurfaceSize);
    Dress(surface, MakeBoxMesh("Table top", ClassicTableSize), {0.5f, 0.35f, 0.25f, 1.0f});
    table.SetSurface(engine::Ref<engine::BoxCollider>(&collider));

    engine::GameObject& view = TemplateChild(root, "GameplayCamera", ClassicCameraPosition);
    view.transform().SetLocalRotation(engine::Quaternion::Euler(ClassicCameraRotation));
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    camera.SetFieldOfView(GameplayFieldOfView);
    // Disabled, so building the template doesn't switch the view; the table gets the reference and
    // with it the pose.
    camera.SetEnabled(false);
    table.SetGameplayCamera(engine::Ref<engine::Camera>(&camera));
}

// Entry i of the result belongs to position i, and its object is named "Generator" plus i. An
// empty list gives an empty result.
SeparatedGeneratorsTable::GeneratorList BuildGenerators(engine::GameObject& root,
                                                        const std::vector<Vector3>& at) {
    SeparatedGeneratorsTable::GeneratorList generators;
    for (std::size_t i = 0; i < at.size(); ++i) {
        engine::GameObject& spawner = TemplateChild(root, "Generator" + std::to_string(i), at[i]);
        spawner.AddComponent<ItemsGeneratorSquareDistribution>().SetDistributionExtents(
            SpawnExtents);
        DraggableItemsGenerator& generator = spawner.AddComponent<DraggableItemsGenerator>();
        generator.SetInitialDelay(SpawnInitialDelay);
        generator.SetGenerationDelay(SpawnDelay);
        // Dragged items use the Original rotation mode.
        generator.SetDragRotationMode(Item::RotationMode::Original);
        generators.emplace_back(&generator);
    }
    return generators;
}

// The caller still has to hand the returned module to its table, as the burger table does with
// SetBottles.
BottlesTableModule& BuildBottleSlots(engine::GameObject& root, Vector3 pourPoint,
                                     const std::vector<Vector3>& slots) {
    // The parent sits at the root's origin, so the pour point and the slots below it can be given
    // in the root's own coordinates.
    engine::GameObject& object = TemplateChild(root, "Bottles", Vector3::zero());
    BottlesTableModule& bottles = object.AddComponent<BottlesTableModule>();
    engine::GameObject& placement = TemplateChild(object, "OrderPlacement", pourPoint);
    bottles.SetTargetOrderPlacement(engine::Ref<engine::Transform>(&placement.transform()));
    BottlesTableModule::Placements placements;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::GameObject& slot = TemplateChild(object, "Slot" + std::to_string(i), slots[i]);
        // Added in the order of the slots, so placement i is the object "Slot" plus i.
        placements.emplace_back(&slot.transform());
    }
    bottles.SetBottlePlacements(std::move(placements));
    return bottles;
}

}  // namespace content
