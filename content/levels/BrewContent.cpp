/*
 * Defines the brewing level's content: ingredients, elixir bottles, potions, the cauldron and the
 * table they are used on. Ingredients, elixirs and potions are constant rows, and registration
 * turns each row into a template whose builder reads that row when it runs. The cauldron and the
 * table have builders of their own. On the table, the generators are first given the means to
 * handle liquids and only then handed over, followed by the bottle slots.
 */
#include "content/levels/BrewContent.h"

#include "content/items/ContentShapes.h"
#include "content/items/TableTemplates.h"
#include "content/levels/PourContent.h"
#include "content/levels/TableKit.h"

#include "game/levels/brew/BrewLevelTypes.h"
#include "game/levels/brew/BrewPotion.h"
#include "game/levels/brew/BrewTable.h"
#include "game/levels/brew/Cauldron.h"
#include "game/levels/brew/ElixirBottle.h"
#include "game/levels/fluids/BottlesTableModule.h"
#include "game/levels/fluids/LiquidsCollisionsManager.h"

#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidCollisionMaterial.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TemplateRegistry.h"

#include <string>
#include <vector>

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

// Rows that end in true give a full size in three dimensions; the others fill in only x and leave
// the flag at its default. Keep the two in step when adding an ingredient.
constexpr GoodLook Ingredients[] = {
    {"items/Mushroom",
     "0d6b8f0e-1c1e-4d55-9a63-3b1f3c2d7a01",
     "Mushroom",
     {0.8f, 0.2f, 0.2f, 1.0f},
     {0.28f, 0.0f, 0.0f}},
    {"items/FrogEye",
     "5a4c9d21-7e0b-4f2a-8c3d-6e1f2a3b4c02",
     "Frog eye",
     {0.3f, 0.8f, 0.3f, 1.0f},
     {0.22f, 0.0f, 0.0f}},
    {"items/Bone",
     "9e8d7c6b-5a4f-4e3d-8c2b-1a0f9e8d7c03",
     "Bone",
     {0.95f, 0.93f, 0.85f, 1.0f},
     {0.7f, 0.18f, 0.18f},
     true},
    {"items/Herb",
     "2b3c4d5e-6f70-4812-9a3b-4c5d6e7f8a04",
     "Herb",
     {0.2f, 0.55f, 0.25f, 1.0f},
     {0.5f, 0.12f, 0.3f},
     true},
    {"items/Crystal",
     "7f6e5d4c-3b2a-4190-8f7e-6d5c4b3a2905",
     "Crystal",
     {0.6f, 0.3f, 0.9f, 1.0f},
     {0.25f, 0.4f, 0.25f},
     true},
};

// All elixirs share one fluid resource, so id, name and colour are what set them apart.
constexpr BottleLook Elixirs[] = {
    {"items/ElixirRed",
     "c1a2b3c4-d5e6-4f70-8192-a3b4c5d6e701",
     "Red elixir",
     {0.9f, 0.1f, 0.15f, 1.0f},
     "fluids/Elixir"},
    {"items/ElixirBlue",
     "c1a2b3c4-d5e6-4f70-8192-a3b4c5d6e702",
     "Blue elixir",
     {0.15f, 0.3f, 0.95f, 1.0f},
     "fluids/Elixir"},
    {"items/ElixirGreen",
     "c1a2b3c4-d5e6-4f70-8192-a3b4c5d6e703",
     "Green elixir",
     {0.2f, 0.9f, 0.3f, 1.0f},
     "fluids/Elixir"},
    {"items/ElixirGold",
     "c1a2b3c4-d5e6-4f70-8192-a3b4c5d6e704",
     "Gold elixir",
     {0.95f, 0.8f, 0.2f, 1.0f},
     "fluids/Elixir"},
    {"items/ElixirPink",
     "c1a2b3c4-d5e6-4f70-8192-a3b4c5d6e705",
     "Pink elixir",
     {0.95f, 0.45f, 0.75f, 1.0f},
     "fluids/Elixir"},
};

/// One potion per elixir type.
struct PotionLook {
    const char* resource;
    const char* id;
    // Used twice by BuildPotion: as the item's name and as the potion's description text.
    const char* description;
};

constexpr PotionLook Potions[] = {
    {"boxes/PotionBeauty", "e0000000-0000-4000-8000-000000000000", "Potion of beauty"},
    {"boxes/PotionLove", "e0000000-0000-4000-8000-000000000001", "Love potion"},
    {"boxes/PotionStrength", "e0000000-0000-4000-8000-000000000002", "Potion of strength"},
    {"boxes/PotionResurrection", "e0000000-0000-4000-8000-000000000003", "Potion of resurrection"},
    {"boxes/PotionInvisibility", "e0000000-0000-4000-8000-000000000004", "Potion of invisibility"},
    {"boxes/PotionGrowth", "e0000000-0000-4000-8000-000000000005", "Potion of growth"},
};

constexpr Color Iron{0.25f, 0.25f, 0.28f, 1.0f};
constexpr Color Glass{0.8f, 0.9f, 1.0f, 1.0f};
constexpr Vector3 CauldronSize{1.6f, 1.0f, 1.6f};

// Makes an effect that stays quiet by itself: it does not loop, does not start on awake and has no
// steady emission, so the code that holds it decides when something shows. At most 30 particles
// live at once, for half a second each.
engine::ParticleSystem& Effect(engine::GameObject& root, const char* name, Vector3 at) {
    engine::GameObject& object = TemplateChild(root, name, at);
    engine::ParticleSystem& effect = object.AddComponent<engine::ParticleSystem>();
    effect.main().loop = false;
    effect.main().playOnAwake = false;
    effect.main().startLifetime = 0.5f;
    effect.main().maxParticles = 30;
    effect.emission().rateOverTime = 0.0f;
    return effect;
}

// The root carries the kinematic body, the trigger and the gameplay components, while its children
// carry the visuals, the floor and the effects. The Cauldron component comes near the end because
// it is given references to those children.
void BuildCauldron(engine::GameObject& root) {
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    // Covers the body's full height of 1.0 and as much again above it, and reaches 0.1 past each
    // side, so things dropped from above are noticed before they touch the floor.
    root.AddComponent<engine::BoxCollider>(Vector3{0.0f, 1.0f, 0.0f}, Vector3{1.8f, 2.0f, 1.8f})
        .SetIsTrigger(true);
    Item& own = root.AddComponent<Item>();
    own.SetIdText("f2b9c1d0-8a7e-4c6b-9d5f-3e2a1b0c9d8e");
    own.SetItemName("Cauldron");
    own.SetRigidbody(&body);

    engine::GameObject& graphics = TemplateChild(root, "Graphics", {0.0f, 0.5f, 0.0f});
    Dress(graphics, MakeBoxMesh("Cauldron body", CauldronSize), Iron);
    own.SetRenderer(graphics.GetComponent<engine::MeshRenderer>());
    // Holds what is poured and dropped in: solid for items, particles and the liquid.
    engine::GameObject& floor = TemplateChild(root, "Floor", {0.0f, 0.3f, 0.0f});
    // This is the only solid collider here, since the outer one is a trigger. Its top is at 0.3 +
    // 0.05 = 0.35, so dropped items settle inside the body rather than on its rim, and its 1.5
    // width stays within the 1.6 of the body.
    engine::BoxCollider& floorCollider =
        floor.AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{1.5f, 0.1f, 1.5f});
    // The liquid collides with the same box as the items, so resizing that collider changes both.
    floor.AddComponent<engine::FluidCollider>().SetSource(&floorCollider);
    engine::GameObject& brew = TemplateChild(root, "Brew", {0.0f, 0.95f, 0.0f});
    // White is just the mesh's starting colour; the cauldron receives this renderer together with
    // the default and the four brew colours below.
    Dress(brew, MakeBoxMesh("Brew", {1.4f, 0.05f, 1.4f}), Color::white());

    Cauldron& cauldron = root.AddComponent<Cauldron>();
    cauldron.SetGraphics(engine::Ref<engine::Transform>(&graphics.transform()));
    // Keeps the counter 0.4 above the trigger's top at 2.0, the same clearance as on the sorting
    // crates.
    cauldron.SetCounterOffset({0.0f, 2.4f, 0.0f});
    cauldron.SetBrewLiquidRenderer(brew.GetComponent<engine::MeshRenderer>());
    cauldron.SetBrewDefaultColor({0.35f, 0.8f, 0.35f, 1.0f});
    cauldron.SetBrewColors({{0.6f, 0.2f, 0.8f, 1.0f},
                            {0.9f, 0.4f, 0.1f, 1.0f},
                            {0.2f, 0.5f, 0.9f, 1.0f},
                            {0.9f, 0.2f, 0.4f, 1.0f}});
    cauldron.SetBubblesVfx(&Effect(root, "Bubbles", {0.0f, 1.0f, 0.0f}));
    cauldron.SetGlowVfx(&Effect(root, "Glow", {0.0f, 1.2f, 0.0f}));
    cauldron.SetPoofVfx(&Effect(root, "Poof", {0.0f, 1.2f, 0.0f}));
    cauldron.SetDropsVfx(&Effect(root, "Drops", {0.0f, 1.0f, 0.0f}));
    // Refused items leave upwards and to the -x side, at 45 degrees, since both parts are equal.
    cauldron.SetThrowItemsVector({-1.0f, 1.0f, 0.0f});
    cauldron.SetCollectiblesScale(0.7f);
}

// The finished potion has no collider of its own here; its body is kinematic, so it stays where it
// is put.
void BuildPotion(engine::GameObject& root, const PotionLook& look) {
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    Item& own = root.AddComponent<Item>();
    own.SetIdText(look.id);
    own.SetItemName(look.description);
    own.SetRigidbody(&body);
    engine::GameObject& graphics = TemplateChild(root, "Graphics", {0.0f, 0.5f, 0.0f});
    Dress(graphics, MakeBoxMesh("Potion glass", {0.6f, 1.0f, 0.6f}), Glass);
    own.SetRenderer(graphics.GetComponent<engine::MeshRenderer>());
    // The liquid fits inside the glass with 0.05 to spare on each side: it is 0.5 wide in a 0.6
    // glass and spans heights 0.05 to 0.75 of 1.0.
    engine::GameObject& liquid = TemplateChild(root, "Liquid", {0.0f, 0.4f, 0.0f});
    Dress(liquid, MakeBoxMesh("Potion liquid", {0.5f, 0.7f, 0.5f}), Color::white());
    // Receives the liquid's renderer, not the glass's, so that the brew's colour can be applied to
    // the contents alone.
    BrewPotion& potion = root.AddComponent<BrewPotion>();
    potion.SetGraphics(engine::Ref<engine::Transform>(&graphics.transform()));
    potion.SetBrewRenderer(liquid.GetComponent<engine::MeshRenderer>());
    potion.SetDescriptionText(look.description);
}

void BuildBrewTable(engine::GameObject& root) {
    BrewTable& table = root.AddComponent<BrewTable>();
    BuildTableBase(root, table);
    // Two rows of three piles over the table, 2.2 apart in both directions.
    SeparatedGeneratorsTable::GeneratorList generators =
        BuildGenerators(root, {
                                  {-2.2f, 9.0f, 0.8f},
                                  {0.0f, 9.0f, 0.8f},
                                  {2.2f, 9.0f, 0.8f},
                                  {-2.2f, 9.0f, 3.0f},
                                  {0.0f, 9.0f, 3.0f},
                                  {2.2f, 9.0f, 3.0f},
                              });
    // What the cauldron takes in holds the poured liquid.
    auto& material = engine::Assets::Create<engine::FluidCollisionMaterial>(0.6f);
    // One material is shared by all generators, so a change to it affects every pile. The loop has
    // to run before the list is moved into the table, because afterwards the local list can no
    // longer be relied on to hold them.
    for (const engine::Ref<ItemsGenerator>& generator : generators) {
        generator->gameObject().AddComponent<LiquidsCollisionsManager>().SetFluidItemsMaterial(
            &material);
    }
    table.SetItemsGenerators(std::move(generators));
    // The four slots mirror each other across x = 0 and lie 0.5 above the table top at 7.0. They
    // leave the middle of the near edge, between x -2.2 and 2.2, free of bottles.
    table.SetBottles(&BuildBottleSlots(root, {0.0f, 9.0f, -3.6f},
                                       {
                                           {-3.2f, 7.5f, -2.0f},
                                           {-2.2f, 7.5f, -3.0f},
                                           {2.2f, 7.5f, -3.0f},
                                           {3.2f, 7.5f, -2.0f},
                                       }));
}

}  // namespace

void RegisterBrewContent() {
    // The capture by reference outlives this function because look refers to an element of a
    // constant array with static storage. Looping by value instead would leave each stored builder
    // with a dangling reference.
    for (const GoodLook& look : Ingredients) {
        engine::TemplateRegistry::Register(
            look.resource, [&look](engine::GameObject& root) { BuildGood(root, look); });
    }
    for (const BottleLook& look : Elixirs) {
        // The ElixirBottle is added while the arguments are evaluated, so it is already on the
        // root when BuildBottle starts its work. The cauldron and potion builders do the opposite
        // and add their gameplay component after the visuals.
        engine::TemplateRegistry::Register(look.resource, [&look](engine::GameObject& root) {
            BuildBottle(root, look, root.AddComponent<ElixirBottle>());
        });
    }
    for (const PotionLook& look : Potions) {
        engine::TemplateRegistry::Register(
            look.resource, [&look](engine::GameObject& root) { BuildPotion(root, look); });
    }
    engine::TemplateRegistry::Register(CauldronTemplate, &BuildCauldron);
    engine::TemplateRegistry::Register(BrewTableTemplate, &BuildBrewTable);
}

}  // namespace content
