/*
 * Builds the sorting table and the two insects that may crawl on it, and registers a builder for
 * each under its resource name. The table builder makes the surface and a camera pose, then
 * inactive layouts for two, three and four kinds, each with a generator, a crate and an insects
 * area per kind. The areas of all layouts are gathered in one list along the way, so the insects
 * module can be filled only after the last layout is built. Heights, spawn area and camera pose
 * come from the classic table's constants, so changing those moves this table too.
 */
#include "content/items/SortingTableTemplate.h"

#include "content/items/ContentShapes.h"
#include "content/items/TableTemplates.h"

#include "game/levels/insects/Insect.h"
#include "game/levels/insects/InsectsTableModule.h"
#include "game/levels/sorting/SortingBox.h"
#include "game/levels/sorting/SortingLevelTypes.h"
#include "game/levels/sorting/SortingTable.h"

#include "game/items/DraggableItemsGenerator.h"
#include "game/items/FlyFromToAction.h"
#include "game/items/Item.h"
#include "game/items/ItemsGeneratorSquareDistribution.h"
#include "game/shared/Layers.h"

#include "libs/components/Area.h"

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

// Used both for the registration and for the table's insect links, so the two cannot drift apart.
constexpr const char* CockroachTemplate = "insects/Cockroach";
constexpr const char* SpiderTemplate = "insects/Spider";

constexpr float SpawnInitialDelay = 0.3f;
// At one item per delay, fifty items of a kind are out after about 0.3 + 50 * 0.02 = 1.3 seconds.
constexpr float SpawnDelay = 0.02f;
constexpr float GameplayFieldOfView = 60.0f;
// The boxes stand along the near edge; the heap lies behind them.
constexpr float BoxesRowZ = -3.0f;
// Equal to the trigger's width, so the triggers of neighbouring boxes meet without overlapping;
// the 1.5 wide bodies leave a gap of 0.2. Widening the trigger calls for a wider pitch as well.
constexpr float BoxPitch = 1.7f;
constexpr Vector3 BoxBodySize{1.5f, 0.8f, 1.5f};
// Centre 1.0 and height 2.0 stretch the trigger from the box's base to 2.0, so an item held above
// the 0.8 high body is already inside it.
constexpr Vector3 BoxTriggerCenter{0.0f, 1.0f, 0.0f};
constexpr Vector3 BoxTriggerSize{1.7f, 2.0f, 1.7f};
// Past the crates on the heap's side: their bodies end at -3.0 + 0.75 = -2.25 and their triggers
// at -2.15. The area's width of 1.3 stays below the pitch, which keeps neighbouring areas apart.
constexpr float InsectsAreaZ = -1.3f;
constexpr Vector3 InsectsAreaSize{1.3f, 0.0f, 0.8f};
constexpr engine::Color Crate{0.55f, 0.42f, 0.3f, 1.0f};

// A box of the sorting table along the near edge; unwanted items go back over the heap.
SortingBox& BuildSortingBox(engine::GameObject& parent, const std::string& name, Vector3 at) {
    engine::GameObject& root = TemplateChild(parent, name, at);
    // Kinematic and without gravity: falling items cannot push the crate, and it moves only when
    // code moves it.
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    root.AddComponent<engine::BoxCollider>(BoxTriggerCenter, BoxTriggerSize).SetIsTrigger(true);
    // A solid crate: nothing comes to rest inside it, out of the finger's reach.
    root.AddComponent<engine::BoxCollider>(Vector3{0.0f, BoxBodySize.y * 0.5f, 0.0f}, BoxBodySize);
    Item& own = root.AddComponent<Item>();
    own.SetItemName("Sorting crate");
    own.SetRigidbody(&body);
    engine::GameObject& graphics =
        TemplateChild(root, "Graphics", {0.0f, BoxBodySize.y * 0.5f, 0.0f});
    // Dress comes before the renderer is looked up, because the object has no mesh renderer until
    // then.
    Dress(graphics, MakeBoxMesh("Sorting crate body", BoxBodySize), Crate);
    own.SetRenderer(graphics.GetComponent<engine::MeshRenderer>());
    // The lid starts upright behind the crate: turned by 90 degrees, its 0.06 thickness spans z
    // 0.77 to 0.83, just clear of the body's back at 0.75.
    engine::GameObject& lidObject = TemplateChild(root, "Lid", {0.0f, BoxBodySize.y, 0.8f});
    lidObject.transform().SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    Dress(lidObject, MakeBoxMesh("Sorting crate lid", {BoxBodySize.x, 0.06f, BoxBodySize.z}),
          Crate);
    FlyFromToAction& lid = lidObject.AddComponent<FlyFromToAction>();
    // The closed pose lies flat over the opening. The lid's underside ends at 0.85 - 0.03 = 0.82,
    // a little above the body's top at 0.8, so the two faces don't coincide.
    lid.SetEndLocalPose({0.0f, BoxBodySize.y + 0.05f, 0.0f}, Vector3::zero());
    SortingBox& box = root.AddComponent<SortingBox>();
    box.SetGraphics(engine::Ref<engine::Transform>(&graphics.transform()));
    box.SetLid(engine::Ref<FlyFromToAction>(&lid));
    // The same lid component serves as the box's lid and as its completion action, so completing
    // the box is what sets the lid flying.
    box.SetOnCompleteInteraction(engine::Ref<ActionModule>(&lid));
    // The counter floats 0.4 above the trigger's top: 1.0 + 1.0 + 0.4 = 2.4.
    box.SetCounterOffset({0.0f, BoxTriggerCenter.y + BoxTriggerSize.y * 0.5f + 0.4f, 0.0f});
    // Unwanted items go up and back over the heap.
    box.SetThrowItemsVector({0.0f, 1.0f, 1.0f});
    box.SetCollectiblesScale(0.7f);
    // Each part plays on a copy.
    root.SetActive(false);
    return box;
}

// One layout: a generator per kind over the heap, the kinds' boxes in a row and an insects
// area in front of each box.
SortingTable::TableSetup BuildSetup(engine::GameObject& root, int kinds,
                                    std::vector<engine::Ref<engine::GameObject>>& areaObjects) {
    engine::GameObject& setupRoot =
        TemplateChild(root, "Setup" + std::to_string(kinds), Vector3::zero());
    SortingTable::TableSetup setup{.Root = engine::Ref(&setupRoot), .Boxes = {}};
    // Centres the row on x = 0. Two kinds stand at -0.85 and 0.85; four stand at -2.55, -0.85,
    // 0.85 and 2.55, whose outer bodies end at 3.3, still within the table's half width of 3.5.
    const float first = -BoxPitch * static_cast<float>(kinds - 1) * 0.5f;
    for (int i = 0; i < kinds; ++i) {
        const std::string index = std::to_string(i);
        const float x = first + BoxPitch * static_cast<float>(i);
        // Every generator of a layout sits at the same point with the same extents, so the kinds
        // fall mixed into one heap instead of separate piles.
        engine::GameObject& spawner =
            TemplateChild(setupRoot, "Generator" + index, ClassicSpawnCenter);
        spawner.AddComponent<ItemsGeneratorSquareDistribution>().SetDistributionExtents(
            ClassicSpawnExtents);
        DraggableItemsGenerator& generator = spawner.AddComponent<DraggableItemsGenerator>();
        generator.SetInitialDelay(SpawnInitialDelay);
        generator.SetGenerationDelay(SpawnDelay);
        generator.SetDragRotationMode(Item::RotationMode::Original);
        SortingBox& box =
            BuildSortingBox(setupRoot, "Box" + index, {x, ClassicTableTop, BoxesRowZ});
        engine::GameObject& areaObject =
            TemplateChild(setupRoot, "InsectsArea" + index, {x, ClassicTableTop, InsectsAreaZ});
        Tovik::Area& area = areaObject.AddComponent<Tovik::Area>();
        area.SetSize(InsectsAreaSize);
        areaObjects.emplace_back(&areaObject);
        // Generator, box and area of one index belong together; entries run from left to right
        // along x.
        setup.Boxes.push_back({.Generator = engine::Ref<ItemsGenerator>(&generator),
                               .Box = engine::Ref<TargetBox>(&box),
                               .InsectsArea = engine::Ref(&area)});
    }
    // Each layout is left switched off, so building all three puts none of them into play.
    setupRoot.SetActive(false);
    return setup;
}

void BuildSortingTable(engine::GameObject& root) {
    SortingTable& table = root.AddComponent<SortingTable>();
    // Half the height is taken off so that the top face lands exactly on ClassicTableTop: centre
    // 6.5 plus 0.5 gives 7.0. The collider is equally high but much wider, so its top matches the
    // visible one.
    engine::GameObject& surface =
        TemplateChild(root, "Surface", {0.0f, ClassicTableTop - ClassicTableSize.y * 0.5f, 0.0f});
    engine::BoxCollider& collider =
        surface.AddComponent<engine::BoxCollider>(Vector3::zero(), ClassicSurfaceSize);
    Dress(surface, MakeBoxMesh("Sorting table top", ClassicTableSize), {0.55f, 0.5f, 0.4f, 1.0f});
    table.SetSurface(engine::Ref<engine::BoxCollider>(&collider));

    engine::GameObject& view = TemplateChild(root, "GameplayCamera", ClassicCameraPosition);
    view.transform().SetLocalRotation(engine::Quaternion::Euler(ClassicCameraRotation));
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    camera.SetFieldOfView(GameplayFieldOfView);
    // Disabled because it only lends its pose and field of view; enabled, it would render a view
    // of its own.
    camera.SetEnabled(false);
    table.SetGameplayCamera(engine::Ref<engine::Camera>(&camera));

    // The first layout serves the player's first sorting level, which sorts two kinds.
    std::vector<engine::Ref<engine::GameObject>> areaObjects;
    std::vector<SortingTable::TableSetup> setups;
    for (const int kinds : {2, 3, 4}) {
        setups.push_back(BuildSetup(root, kinds, areaObjects));
    }
    table.SetSetups(std::move(setups));

    // Templates the table copies from; the holder keeps them out of play.
    engine::GameObject& holder = TemplateChild(root, "Templates", Vector3::zero());
    engine::GameObject& fx = TemplateChild(holder, "SpoiledFx", Vector3::zero());
    engine::GameObject& cloud = TemplateChild(fx, "Cloud", {0.0f, 0.4f, 0.0f});
    Dress(cloud, MakeSphereMesh("Spoiled cloud", 0.1f), {0.5f, 0.7f, 0.2f, 1.0f});
    holder.SetActive(false);
    table.SetSpoiledItemsVfx(engine::Ref(&fx));

    engine::GameObject& insectsObject = TemplateChild(root, "Insects", Vector3::zero());
    InsectsTableModule& insects = insectsObject.AddComponent<InsectsTableModule>();
    // Holds 2 + 3 + 4 = 9 areas in the order the layouts were built. The list is moved away here,
    // so no layout may be added below.
    insects.SetAreaObjects(std::move(areaObjects));
    insects.SetTemplates(TemplateLink<Insect>(std::string(CockroachTemplate)),
                         TemplateLink<Insect>(std::string(SpiderTemplate)));
    table.SetInsectsModule(&insects);
}

// A small crawler that the finger's rays pass through and the items never bump into.
void BuildInsect(engine::GameObject& root, engine::Color colour, float length, float speed) {
    root.SetLayer(Layers::IgnoreRaycasts);
    engine::BoxCollider& collider = root.AddComponent<engine::BoxCollider>(
        Vector3{0.0f, 0.05f, 0.0f}, Vector3{0.2f, 0.1f, length});
    collider.SetIsTrigger(true);
    // The visible parts hang under this inner node, so the insect can tilt without turning its
    // root or the collider on it.
    engine::GameObject& tilt = TemplateChild(root, "RotationRoot", Vector3::zero());
    tilt.SetLayer(Layers::IgnoreRaycasts);
    engine::GameObject& skin = TemplateChild(tilt, "Skin", {0.0f, 0.04f, 0.0f});
    skin.SetLayer(Layers::IgnoreRaycasts);
    Dress(skin, MakeBoxMesh(root.name() + " body", {0.18f, 0.08f, length}), colour);
    // The anchors mark the two ends of the body along z, at 0.15 and -0.15 for a length of 0.3, so
    // they follow the length passed in.
    engine::GameObject& front = TemplateChild(tilt, "Front", {0.0f, 0.0f, length * 0.5f});
    engine::GameObject& back = TemplateChild(tilt, "Back", {0.0f, 0.0f, -length * 0.5f});
    Insect& insect = root.AddComponent<Insect>();
    insect.SetInsectCollider(&collider);
    insect.SetSkins(&skin, nullptr);
    insect.SetRotationRoot(&tilt.transform());
    insect.SetBalanceAnchors(&front.transform(), &back.transform());
    insect.SetSpeed(speed);
}

}  // namespace

void RegisterSortingTableTemplate() {
    engine::TemplateRegistry::Register(SortingTableTemplate, &BuildSortingTable);
    engine::TemplateRegistry::Register(CockroachTemplate, [](engine::GameObject& root) {
        BuildInsect(root, {0.35f, 0.2f, 0.1f, 1.0f}, 0.3f, 1.0f);
    });
    engine::TemplateRegistry::Register(SpiderTemplate, [](engine::GameObject& root) {
        BuildInsect(root, {0.1f, 0.1f, 0.1f, 1.0f}, 0.25f, 0.8f);
    });
}

}  // namespace content
