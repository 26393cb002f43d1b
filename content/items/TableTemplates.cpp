#include "content/items/TableTemplates.h"

#include "content/items/ContentShapes.h"
#include "content/items/ItemsContent.h"

#include "game/items/DraggableItemsGenerator.h"
#include "game/items/ItemsGeneratorSquareDistribution.h"
#include "game/items/SingleGeneratorTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateRegistry.h"

#include <string>

namespace content {

namespace {

using engine::Vector3;

// Scaled seconds: sixty items are out in about two seconds.
constexpr float SpawnInitialDelay = 0.3f;
constexpr float SpawnDelay = 0.03f;
constexpr float GameplayFieldOfView = 60.0f;

// The classic sorting table: every target and all the trash drop from one generator onto the
// surface, and each item is dragged within the room into its box.
void BuildClassicSortingTable(engine::GameObject& root) {
    SingleGeneratorTable& table = root.AddComponent<SingleGeneratorTable>();

    engine::GameObject& surface =
        TemplateChild(root, "Surface", {0.0f, ClassicTableTop - ClassicTableSize.y * 0.5f, 0.0f});
    engine::BoxCollider& collider =
        surface.AddComponent<engine::BoxCollider>(Vector3::zero(), ClassicSurfaceSize);
    Dress(surface, MakeBoxMesh("Table top", ClassicTableSize), {0.62f, 0.45f, 0.3f, 1.0f});
    table.SetSurface(engine::Ref<engine::BoxCollider>(&collider));

    // A pose for the game camera to take, never a view of its own.
    engine::GameObject& view = TemplateChild(root, "GameplayCamera", ClassicCameraPosition);
    view.transform().SetLocalRotation(engine::Quaternion::Euler(ClassicCameraRotation));
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    camera.SetFieldOfView(GameplayFieldOfView);
    camera.SetEnabled(false);
    table.SetGameplayCamera(engine::Ref<engine::Camera>(&camera));

    engine::GameObject& spawner = TemplateChild(root, "Generator", ClassicSpawnCenter);
    spawner.AddComponent<ItemsGeneratorSquareDistribution>().SetDistributionExtents(
        ClassicSpawnExtents);
    DraggableItemsGenerator& generator = spawner.AddComponent<DraggableItemsGenerator>();
    generator.SetInitialDelay(SpawnInitialDelay);
    generator.SetGenerationDelay(SpawnDelay);
    generator.SetDragRotationMode(Item::RotationMode::Original);
    table.SetItemsGenerator(engine::Ref<ItemsGenerator>(&generator));
}

}  // namespace

void RegisterTableTemplates() {
    engine::TemplateRegistry::Register(ClassicSortingTableTemplate, &BuildClassicSortingTable);
}

}  // namespace content
