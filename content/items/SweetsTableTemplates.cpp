/*
 * Builds the two candy tables and the customer's candies box, and registers them by resource name.
 * Both tables go through one builder and differ only in their pile layout and top colour; each
 * pile position becomes a generator, and the list of generators is handed to the table at the end.
 * Surface, camera and height come from the classic table's constants, while the piles have
 * positions of their own. The box is built separately and ends by wiring its graphics, lid and
 * spawn anchor into the target box component.
 */
#include "content/items/SweetsTableTemplates.h"

#include "content/items/ContentShapes.h"
#include "content/items/TableTemplates.h"

#include "game/levels/sweets/CandiesTable.h"
#include "game/levels/sweets/CandiesTargetBox.h"
#include "game/levels/sweets/SweetsLevelTypes.h"

#include "game/items/DraggableItemsGenerator.h"
#include "game/items/FlyFromToAction.h"
#include "game/items/Item.h"
#include "game/items/ItemsGeneratorSquareDistribution.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateRegistry.h"

#include <string>
#include <vector>

namespace content {

namespace {

using engine::Vector3;

constexpr float SpawnInitialDelay = 0.3f;
constexpr float SpawnDelay = 0.03f;
constexpr float GameplayFieldOfView = 60.0f;
// Small enough to keep the piles apart even if taken as half sizes: in the sweets layout, 0.2 +
// 0.9 = 1.1 stays short of 2.6 - 0.9 = 1.7 along z.
constexpr Vector3 PileExtents{0.9f, 0.4f, 0.9f};
constexpr engine::Color CandyPink{0.95f, 0.75f, 0.85f, 1.0f};

/// Where a table's generators drop their piles, one pile each.
struct PileLayout {
    // Also names the table top's mesh, with " top" appended.
    const char* name;
    // One generator is made per entry, in this order, so adding a position adds a generator and an
    // empty list gives a table without any.
    std::vector<Vector3> piles;
};

// Each kind of candy drops in a pile of its own over the table top.
void BuildCandiesTable(engine::GameObject& root, const PileLayout& layout, engine::Color top) {
    CandiesTable& table = root.AddComponent<CandiesTable>();
    engine::GameObject& surface =
        TemplateChild(root, "Surface", {0.0f, ClassicTableTop - ClassicTableSize.y * 0.5f, 0.0f});
    engine::BoxCollider& collider =
        surface.AddComponent<engine::BoxCollider>(Vector3::zero(), ClassicSurfaceSize);
    Dress(surface, MakeBoxMesh(std::string(layout.name) + " top", ClassicTableSize), top);
    table.SetSurface(engine::Ref<engine::BoxCollider>(&collider));

    engine::GameObject& view = TemplateChild(root, "GameplayCamera", ClassicCameraPosition);
    view.transform().SetLocalRotation(engine::Quaternion::Euler(ClassicCameraRotation));
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    camera.SetFieldOfView(GameplayFieldOfView);
    // Left off so that it serves as a pose to copy and never draws by itself.
    camera.SetEnabled(false);
    table.SetGameplayCamera(engine::Ref<engine::Camera>(&camera));

    SeparatedGeneratorsTable::GeneratorList generators;
    for (std::size_t i = 0; i < layout.piles.size(); ++i) {
        engine::GameObject& spawner =
            TemplateChild(root, "Generator" + std::to_string(i), layout.piles[i]);
        spawner.AddComponent<ItemsGeneratorSquareDistribution>().SetDistributionExtents(
            PileExtents);
        DraggableItemsGenerator& generator = spawner.AddComponent<DraggableItemsGenerator>();
        generator.SetInitialDelay(SpawnInitialDelay);
        generator.SetGenerationDelay(SpawnDelay);
        // Dragged candies use the Original rotation mode, the same choice as on the classic table.
        generator.SetDragRotationMode(Item::RotationMode::Original);
        generators.emplace_back(&generator);
    }
    table.SetItemsGenerators(std::move(generators));
}

// Four piles: the sweets orders ask for up to three kinds, so one pile is always a decoy.
const PileLayout SweetsPiles{
    "Sweets table",
    {{-1.6f, 9.0f, 0.2f}, {1.6f, 9.0f, 0.2f}, {-1.6f, 9.0f, 2.6f}, {1.6f, 9.0f, 2.6f}}};
// One big pile of the ordered candy and two decoys.
const PileLayout ShovelPiles{"Candy shovel table",
                             {{0.0f, 9.0f, 1.2f}, {-2.2f, 9.0f, 2.6f}, {2.2f, 9.0f, 2.6f}}};

// The customer's box of sweets; the result screen fills it from a generator at (0, 1, 0).
void BuildCandiesBox(engine::GameObject& root) {
    constexpr Vector3 BodySize{1.3f, 0.7f, 0.9f};
    // A kinematic body lets the trigger travel with the box while falling candies cannot shove it.
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    // The trigger reaches from the base to 2.0, far above the 0.7 high body, and 0.05 past it on
    // each side. It is the box's only collider, so nothing comes to rest against the body.
    root.AddComponent<engine::BoxCollider>(Vector3{0.0f, 1.0f, 0.0f}, Vector3{1.4f, 2.0f, 1.0f})
        .SetIsTrigger(true);
    Item& own = root.AddComponent<Item>();
    own.SetIdText("73730e1f-7fbd-4684-a050-61405ea14ee0");
    own.SetItemName("Candies box");
    own.SetRigidbody(&body);
    // Raised by half its height so that the body stands on the root's origin, which is therefore
    // the point to place on a surface.
    engine::GameObject& graphics = TemplateChild(root, "Graphics", {0.0f, BodySize.y * 0.5f, 0.0f});
    Dress(graphics, MakeBoxMesh("Candies box body", BodySize), CandyPink);
    own.SetRenderer(graphics.GetComponent<engine::MeshRenderer>());
    // Stands open behind the body on the -z side: the turned lid spans z -0.525 to -0.475, and the
    // body ends at -0.45.
    engine::GameObject& lidObject = TemplateChild(root, "Lid", {0.0f, BodySize.y, -0.5f});
    lidObject.transform().SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    Dress(lidObject, MakeBoxMesh("Candies box lid", {BodySize.x, 0.05f, BodySize.z}), CandyPink);
    FlyFromToAction& lid = lidObject.AddComponent<FlyFromToAction>();
    // Closed, the lid's underside is at 0.73 - 0.025 = 0.705, a hair above the body's top at 0.7.
    lid.SetEndLocalPose({0.0f, BodySize.y + 0.03f, 0.0f}, Vector3::zero());
    // Inside the body, 0.2 below its top edge.
    engine::GameObject& anchor = TemplateChild(root, "CandiesSpawnAnchor", {0.0f, 0.5f, 0.0f});
    CandiesTargetBox& box = root.AddComponent<CandiesTargetBox>();
    box.SetGraphics(engine::Ref<engine::Transform>(&graphics.transform()));
    box.SetLid(engine::Ref<FlyFromToAction>(&lid));
    box.SetOnCompleteInteraction(engine::Ref<ActionModule>(&lid));
    // Up and towards -z, the side on which the open lid stands.
    box.SetThrowItemsVector({0.0f, 1.0f, -1.0f});
    box.SetCandiesSpawnAnchor(engine::Ref<engine::Transform>(&anchor.transform()));
}

}  // namespace

void RegisterSweetsTableTemplates() {
    // The lambda needs no capture because the layouts have static storage. They hold vectors
    // filled during static initialisation, so no table should be built before that has finished.
    engine::TemplateRegistry::Register(SweetsTableTemplate, [](engine::GameObject& root) {
        BuildCandiesTable(root, SweetsPiles, {0.9f, 0.8f, 0.85f, 1.0f});
    });
    engine::TemplateRegistry::Register(CandyShovelTableTemplate, [](engine::GameObject& root) {
        BuildCandiesTable(root, ShovelPiles, {0.85f, 0.75f, 0.9f, 1.0f});
    });
    engine::TemplateRegistry::Register(CandiesBoxTemplate, &BuildCandiesBox);
}

}  // namespace content
