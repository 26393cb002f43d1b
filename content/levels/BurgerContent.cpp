/*
 * Fills the engine's template registry with the burger goods, sauces, plates and tables, in a
 * plain and a horror set. Constant tables hold the data, and one builder per kind turns a row into
 * components on the root object it is handed. Registration only stores the builders, so the work
 * happens when a template is asked for by name. The registered lambdas refer straight to the table
 * rows, which must therefore keep static storage. A table builder loads its bun by resource name,
 * so the bun's template has to be registered before a table is built, but not before it is
 * registered.
 */
#include "content/levels/BurgerContent.h"

#include "content/items/ContentShapes.h"
#include "content/levels/PourContent.h"
#include "content/levels/TableKit.h"

#include "game/levels/burgers/BurgerLevelTypes.h"
#include "game/levels/burgers/BurgerTable.h"
#include "game/levels/burgers/BurgerTargetBox.h"
#include "game/levels/burgers/FallingAsleepDetectionModule.h"
#include "game/levels/burgers/TrashBurgerTargetBox.h"
#include "game/levels/fluids/FluidBottleModule.h"

#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"
#include "game/shared/Layers.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateRegistry.h"

#include <string>
#include <vector>

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

// Sizes shared by several rows below: changing one resizes both the collider and the mesh of each
// part that uses it.
constexpr Vector3 Slice{0.9f, 0.12f, 0.9f};
constexpr Vector3 Bun{0.95f, 0.25f, 0.95f};

// Each row is resource name, id, shown name, colour, size and the box flag. With the flag set, all
// three size components count; without it BuildGood would read only x, as a sphere radius.
constexpr GoodLook Parts[] = {
    {"items/BottomBun",
     "b0000000-0000-4000-8000-000000000001",
     "Bottom bun",
     {0.85f, 0.6f, 0.3f, 1.0f},
     Bun,
     true},
    {"items/BeefPatty",
     "b0000000-0000-4000-8000-000000000002",
     "Beef patty",
     {0.45f, 0.25f, 0.15f, 1.0f},
     {0.9f, 0.18f, 0.9f},
     true},
    {"items/ChickenPatty",
     "b0000000-0000-4000-8000-000000000003",
     "Chicken patty",
     {0.85f, 0.65f, 0.35f, 1.0f},
     {0.9f, 0.18f, 0.9f},
     true},
    {"items/CheeseSlice",
     "b0000000-0000-4000-8000-000000000004",
     "Cheese slice",
     {1.0f, 0.8f, 0.2f, 1.0f},
     {0.95f, 0.05f, 0.95f},
     true},
    {"items/Lettuce",
     "b0000000-0000-4000-8000-000000000005",
     "Lettuce",
     {0.4f, 0.8f, 0.3f, 1.0f},
     Slice,
     true},
    {"items/TomatoSlice",
     "b0000000-0000-4000-8000-000000000006",
     "Tomato slice",
     {0.9f, 0.2f, 0.15f, 1.0f},
     Slice,
     true},
    {"items/OnionRing",
     "b0000000-0000-4000-8000-000000000007",
     "Onion ring",
     {0.9f, 0.85f, 0.9f, 1.0f},
     {0.8f, 0.08f, 0.8f},
     true},
};

// Horror counterparts, kept in a table of their own but registered through the same BuildPart as
// the plain parts.
constexpr GoodLook HorrorParts[] = {
    {"items/RottenBun",
     "b1000000-0000-4000-8000-000000000001",
     "Rotten bun",
     {0.5f, 0.55f, 0.3f, 1.0f},
     Bun,
     true},
    {"items/EyePatty",
     "b1000000-0000-4000-8000-000000000002",
     "Eye patty",
     {0.9f, 0.9f, 0.85f, 1.0f},
     {0.9f, 0.2f, 0.9f},
     true},
    {"items/WormSlice",
     "b1000000-0000-4000-8000-000000000003",
     "Worms",
     {0.85f, 0.45f, 0.5f, 1.0f},
     Slice,
     true},
    {"items/SlimeCheese",
     "b1000000-0000-4000-8000-000000000004",
     "Slime cheese",
     {0.5f, 0.9f, 0.2f, 1.0f},
     {0.95f, 0.05f, 0.95f},
     true},
    {"items/BatWing",
     "b1000000-0000-4000-8000-000000000005",
     "Bat wing",
     {0.2f, 0.15f, 0.2f, 1.0f},
     Slice,
     true},
    {"items/Fingers",
     "b1000000-0000-4000-8000-000000000006",
     "Fingers",
     {0.8f, 0.7f, 0.6f, 1.0f},
     Slice,
     true},
};

// Tops stand apart from the other parts because they are registered with BuildGood alone and so
// get no FallingAsleepDetectionModule.
constexpr GoodLook Tops[] = {
    {"items/TopBun",
     "b0000000-0000-4000-8000-000000000010",
     "Top bun",
     {0.9f, 0.6f, 0.3f, 1.0f},
     Bun,
     true},
    {"items/RottenTopBun",
     "b1000000-0000-4000-8000-000000000010",
     "Rotten top bun",
     {0.5f, 0.55f, 0.3f, 1.0f},
     Bun,
     true},
};

// The last field names the renderer settings. Rows with the same name end up with one settings
// object, so the three plain sauces share one and the five horror sauces share another.
constexpr BottleLook Sauces[] = {
    {"items/Ketchup",
     "5a000000-0000-4000-8000-000000000001",
     "Ketchup",
     {0.85f, 0.1f, 0.1f, 1.0f},
     "fluids/Sauce"},
    {"items/Mustard",
     "5a000000-0000-4000-8000-000000000002",
     "Mustard",
     {0.95f, 0.8f, 0.1f, 1.0f},
     "fluids/Sauce"},
    {"items/Mayo",
     "5a000000-0000-4000-8000-000000000003",
     "Mayo",
     {0.98f, 0.96f, 0.85f, 1.0f},
     "fluids/Sauce"},
    {"items/Blood",
     "5a100000-0000-4000-8000-000000000001",
     "Blood",
     {0.5f, 0.0f, 0.05f, 1.0f},
     "fluids/HorrorSauce"},
    {"items/Slime",
     "5a100000-0000-4000-8000-000000000002",
     "Slime",
     {0.4f, 0.9f, 0.2f, 1.0f},
     "fluids/HorrorSauce"},
    {"items/Bile",
     "5a100000-0000-4000-8000-000000000003",
     "Bile",
     {0.7f, 0.75f, 0.1f, 1.0f},
     "fluids/HorrorSauce"},
    {"items/Ink",
     "5a100000-0000-4000-8000-000000000004",
     "Ink",
     {0.1f, 0.1f, 0.2f, 1.0f},
     "fluids/HorrorSauce"},
    {"items/Goo",
     "5a100000-0000-4000-8000-000000000005",
     "Goo",
     {0.6f, 0.3f, 0.8f, 1.0f},
     "fluids/HorrorSauce"},
};

/// One plate kind.
struct PlateLook {
    const char* id;
    const char* name;
    Color colour;
    // Chooses which target box component BuildPlate adds; the rest of the plate is built alike.
    bool isHorror;
};

constexpr PlateLook PlainPlate{
    "b0000000-0000-4000-8000-0000000000a0", "Burger plate", {0.95f, 0.95f, 0.95f, 1.0f}, false};
constexpr PlateLook HorrorPlate{
    "b1000000-0000-4000-8000-0000000000a0", "Horror plate", {0.35f, 0.3f, 0.3f, 1.0f}, true};

// Drives the plate mesh and the placing of the guards, but not the trigger, floor and tray boxes
// in BuildPlate, which carry their own numbers and must be changed along with it.
constexpr Vector3 PlateSize{1.6f, 0.08f, 1.6f};

// The module is added switched off, so a freshly built part carries it without running it until
// other code enables it.
void BuildPart(engine::GameObject& root, const GoodLook& look) {
    BuildGood(root, look);
    root.AddComponent<FallingAsleepDetectionModule>().SetEnabled(false);
}

// Walls in the stack area with four invisible boxes under one parent, so that the plate can handle
// them as a single object. Each wall is 1.2 high and centred at 0.6, so it stands from 0 to 1.2.
engine::GameObject& BuildGuards(engine::GameObject& root) {
    engine::GameObject& guards = TemplateChild(root, "Guards", Vector3::zero());
    // Half the plate plus half a wall's thickness: 1.6 * 0.5 + 0.05 = 0.85. With walls 0.1 thick
    // the inner faces lie at 0.80, flush with the plate's edge.
    const float half = PlateSize.x * 0.5f + 0.05f;
    // This pair closes the x sides and runs along z; the next pair closes the z sides and runs
    // along x.
    for (const Vector3 at : {Vector3{half, 0.6f, 0.0f}, Vector3{-half, 0.6f, 0.0f}}) {
        TemplateChild(guards, "Guard", at)
            .AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{0.1f, 1.2f, PlateSize.z});
    }
    for (const Vector3 at : {Vector3{0.0f, 0.6f, half}, Vector3{0.0f, 0.6f, -half}}) {
        TemplateChild(guards, "Guard", at)
            .AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{PlateSize.x, 1.2f, 0.1f});
    }
    return guards;
}

// Builds the body, item, visuals and colliders first, and adds the target box component last, when
// the children it is given already exist.
void BuildPlate(engine::GameObject& root, const PlateLook& look) {
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the plate stays where code puts it and the weight of the
    // stack can't push it down.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    // Reaches from 0 to 2 in height and 0.1 past the plate on each side. As a trigger it reports
    // what enters without blocking it.
    root.AddComponent<engine::BoxCollider>(Vector3{0.0f, 1.0f, 0.0f}, Vector3{1.8f, 2.0f, 1.8f})
        .SetIsTrigger(true);
    Item& own = root.AddComponent<Item>();
    own.SetIdText(look.id);
    own.SetItemName(look.name);
    own.SetRigidbody(&body);
    // The mesh is 0.08 thick and raised by 0.04, so its underside rests at the root's height.
    engine::GameObject& graphics = TemplateChild(root, "Graphics", {0.0f, 0.04f, 0.0f});
    Dress(graphics, MakeBoxMesh(look.name, PlateSize), look.colour);
    own.SetRenderer(graphics.GetComponent<engine::MeshRenderer>());
    engine::GameObject& bottom = TemplateChild(root, "Bottom", Vector3::zero());
    // Solid floor for the stack, with its top at 0.1, just above the visible plate at 0.08. Its
    // half width of 0.75 keeps it inside the guards at 0.80.
    engine::BoxCollider& floor = bottom.AddComponent<engine::BoxCollider>(
        Vector3{0.0f, 0.05f, 0.0f}, Vector3{1.5f, 0.1f, 1.5f});
    // The stack's floor rises with the burger; the sauce pools on the plate itself, which
    // items pass through.
    engine::GameObject& tray = TemplateChild(root, "SauceTray", Vector3::zero());
    // The layer keeps this box out of the way of the items, while the FluidCollider below takes
    // its shape from it. Being a separate child from Bottom, the tray stays put when the floor is
    // raised.
    tray.SetLayer(Layers::IgnorePhysics);
    engine::BoxCollider& trayCollider = tray.AddComponent<engine::BoxCollider>(
        Vector3{0.0f, 0.05f, 0.0f}, Vector3{1.6f, 0.1f, 1.6f});
    tray.AddComponent<engine::FluidCollider>().SetSource(&trayCollider);
    engine::GameObject& handed = TemplateChild(root, "HandedBox", Vector3::zero());
    Dress(handed, MakeBoxMesh("Burger box", {1.8f, 1.2f, 1.8f}), {0.9f, 0.75f, 0.5f, 1.0f});
    // Starts hidden; the plate receives it through SetHandedBox. At 1.8 across it covers the whole
    // 1.6 plate.
    handed.SetActive(false);
    engine::GameObject& guards = BuildGuards(root);

    // The cast gives both arms of the conditional the base type, so one reference can bind to
    // either component and the wiring below is written once.
    BurgerTargetBoxBase& plate =
        look.isHorror ? static_cast<BurgerTargetBoxBase&>(root.AddComponent<TrashBurgerTargetBox>())
                      : root.AddComponent<BurgerTargetBox>();
    plate.SetGraphics(engine::Ref<engine::Transform>(&graphics.transform()));
    plate.SetCounterOffset({0.0f, 2.2f, 0.0f});
    plate.SetBottomCollider(&floor);
    plate.SetHandedBox(&handed);
    plate.SetGuardColliders(&guards);
    plate.SetThrowItemsVector({-1.0f, 1.0f, 0.0f});
}

// What differs between the plain and the horror table; the layout is shared, apart from the bottle
// spacing, which follows from the count.
struct BurgerTableLook {
    const char* bun;
    Item::Category category;
    int bottles;
};

// Sets up the shared table base, seven item generators, the cutting board and the sauce corner,
// all at positions local to the root.
void BuildBurgerTable(engine::GameObject& root, const BurgerTableLook& look) {
    BurgerTable& table = root.AddComponent<BurgerTable>();
    BuildTableBase(root, table);
    // Three spawn points in the nearer row and four in the farther one, at height 9, two units
    // above the board. The list keeps this order.
    SeparatedGeneratorsTable::GeneratorList generators =
        BuildGenerators(root, {{-2.6f, 9.0f, 0.6f},
                               {-0.8f, 9.0f, 0.6f},
                               {1.0f, 9.0f, 0.6f},
                               {-2.6f, 9.0f, 2.6f},
                               {-0.8f, 9.0f, 2.6f},
                               {1.0f, 9.0f, 2.6f},
                               {2.8f, 9.0f, 2.6f}});
    table.SetItemsGenerators(std::move(generators));
    // One generator is set apart for special items, matching the single bun handed over below.
    table.SetSpecialGeneratorsCount(1);
    table.SetItemsCategory(look.category);
    // The bun is loaded while the table is being built. If it can't be loaded, the table is still
    // completed, only without special items.
    if (engine::GameObject* bun = engine::Resources::Load<engine::GameObject>(look.bun)) {
        table.SetSpecialItems({engine::Ref<Item>(bun->GetComponent<Item>())});
    }
    // The board starts under the plate and carries it to the sauces on the right.
    engine::GameObject& board = TemplateChild(root, "CuttingBoard", {0.1f, 7.0f, -3.0f});
    table.SetCuttingBoard(engine::Ref<engine::Transform>(&board.transform()));
    // The point the bottles pour at; the slots below are centred on its x.
    const Vector3 pourAt{4.2f, 7.0f, -2.6f};
    std::vector<Vector3> slots;
    for (int i = 0; i < look.bottles; ++i) {
        // More than two bottles stand closer together, so the row keeps to the sauce corner.
        const float spread = look.bottles > 2 ? 1.1f : 2.2f;
        // Shifts the row left by half its length to centre it. Two bottles: 4.2 - 2.2 * 1 * 0.5 =
        // 3.1, giving 3.1 and 5.3. Four bottles: 4.2 - 1.1 * 3 * 0.5 = 2.55, giving 2.55, 3.65,
        // 4.75 and 5.85.
        const float first = pourAt.x - spread * static_cast<float>(look.bottles - 1) * 0.5f;
        slots.push_back({first + spread * static_cast<float>(i), 7.5f, -4.4f});
    }
    table.SetBottles(&BuildBottleSlots(root, pourAt, slots));
    // Shares the x of the pour point, so the pouring is centred sideways in the view.
    engine::GameObject& view = TemplateChild(root, "SaucesCamera", {4.2f, 15.0f, -9.0f});
    view.transform().SetLocalRotation(engine::Quaternion::Euler(55.0f, 0.0f, 0.0f));
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    // Left disabled so that it does not render beside the gameplay camera; the table holds it for
    // the sauce step.
    camera.SetEnabled(false);
    table.SetSaucesCamera(&camera);
}

}  // namespace

// Capturing the loop variable by reference works here because it is itself a reference to a row of
// a static table, which outlives this function.
void RegisterBurgerContent() {
    for (const GoodLook& look : Parts) {
        engine::TemplateRegistry::Register(
            look.resource, [&look](engine::GameObject& root) { BuildPart(root, look); });
    }
    for (const GoodLook& look : HorrorParts) {
        engine::TemplateRegistry::Register(
            look.resource, [&look](engine::GameObject& root) { BuildPart(root, look); });
    }
    for (const GoodLook& look : Tops) {
        engine::TemplateRegistry::Register(
            look.resource, [&look](engine::GameObject& root) { BuildGood(root, look); });
    }
    for (const BottleLook& look : Sauces) {
        engine::TemplateRegistry::Register(look.resource, [&look](engine::GameObject& root) {
            // The module is added while the arguments are evaluated, so it is on the root before
            // BuildBottle adds the collider, body and item.
            BuildBottle(root, look, root.AddComponent<FluidBottleModule>());
        });
    }
    engine::TemplateRegistry::Register(
        BurgerPlateTemplate, [](engine::GameObject& root) { BuildPlate(root, PlainPlate); });
    engine::TemplateRegistry::Register(
        TrashBurgerPlateTemplate, [](engine::GameObject& root) { BuildPlate(root, HorrorPlate); });
    engine::TemplateRegistry::Register(BurgerTableTemplate, [](engine::GameObject& root) {
        // The last number counts bottle slots, not sauces: two here and four on the horror table.
        BuildBurgerTable(root, {"items/BottomBun", Item::Category::BurgerParts, 2});
    });
    engine::TemplateRegistry::Register(TrashBurgerTableTemplate, [](engine::GameObject& root) {
        BuildBurgerTable(root, {"items/RottenBun", Item::Category::HorrorBurgerParts, 4});
    });
}

}  // namespace content
