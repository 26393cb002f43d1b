/*
 * Puts the drinks level's objects in the template registry: each row of one constant table becomes
 * a finished drink, and the tray and the table get a builder of their own. The builders do their
 * work when they are called with a root object. The table builder makes the drag rect first,
 * because both cup dispensers refer to it, and then adds one tap per entry of the tap list. Body
 * sizes and liquid colours come from two shared helpers, so a drink, an empty cup and a tap agree
 * with each other.
 */
#include "content/items/DrinksTemplates.h"

#include "content/items/ContentShapes.h"
#include "content/items/TableTemplates.h"

#include "game/items/DragRectArea.h"
#include "game/items/Item.h"
#include "game/levels/drinks/CupItemModule.h"
#include "game/levels/drinks/CupItemPlane.h"
#include "game/levels/drinks/CupItemsGenerator.h"
#include "game/levels/drinks/DrinksLevelTypes.h"
#include "game/levels/drinks/LiquidItemModule.h"
#include "game/levels/drinks/LiquidAnimatedMachine.h"
#include "game/levels/drinks/LiquidMachineSource.h"
#include "game/levels/drinks/LiquidSource.h"
#include "game/levels/drinks/LiquidSourceMesh.h"
#include "game/levels/drinks/LiquidTankSource.h"
#include "game/levels/drinks/LiquidsTable.h"
#include "game/levels/drinks/LiquidsTargetBox.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TemplateRegistry.h"

#include <string>
#include <vector>

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

/// One catalogue drink.
struct DrinkLook {
    // Key the template is registered under, so each row needs its own.
    const char* resource = "";
    // Becomes the item's id; the rows differ only in the last two hex digits, 01 to 0a.
    const char* id = "";
    // Names the body mesh as well as the item.
    const char* shownName = "";
    // Picks the body box and also goes to the drink's module, so look and data stay in step.
    CupSize size = CupSize::L;
    LiquidType liquid = LiquidType::Water;
};

// The registered builders keep references to these rows, so the array must live as long as the
// program; a local copy would leave them dangling. Each liquid has an L row and an XL row.
constexpr DrinkLook Drinks[] = {
    {"items/WaterL", "3f0c1a52-7d1e-4b6a-9a11-0c2e6b5d7a01", "Water", CupSize::L,
     LiquidType::Water},
    {"items/WaterXL", "3f0c1a52-7d1e-4b6a-9a11-0c2e6b5d7a02", "Big water", CupSize::XL,
     LiquidType::Water},
    {"items/ColaL", "3f0c1a52-7d1e-4b6a-9a11-0c2e6b5d7a03", "Cola", CupSize::L, LiquidType::Cola},
    {"items/ColaXL", "3f0c1a52-7d1e-4b6a-9a11-0c2e6b5d7a04", "Big cola", CupSize::XL,
     LiquidType::Cola},
    {"items/LemonadeL", "3f0c1a52-7d1e-4b6a-9a11-0c2e6b5d7a05", "Lemonade", CupSize::L,
     LiquidType::Lemon},
    {"items/LemonadeXL", "3f0c1a52-7d1e-4b6a-9a11-0c2e6b5d7a06", "Big lemonade", CupSize::XL,
     LiquidType::Lemon},
    {"items/OrangeSodaL", "3f0c1a52-7d1e-4b6a-9a11-0c2e6b5d7a07", "Orange soda", CupSize::L,
     LiquidType::Orange},
    {"items/OrangeSodaXL", "3f0c1a52-7d1e-4b6a-9a11-0c2e6b5d7a08", "Big orange soda", CupSize::XL,
     LiquidType::Orange},
    {"items/FreshOrangeL", "3f0c1a52-7d1e-4b6a-9a11-0c2e6b5d7a09", "Fresh orange", CupSize::L,
     LiquidType::FreshOrange},
    {"items/FreshOrangeXL", "3f0c1a52-7d1e-4b6a-9a11-0c2e6b5d7a0a", "Big fresh orange", CupSize::XL,
     LiquidType::FreshOrange},
};

// There is no default case, so a compiler that checks enum switches can point at a liquid added
// without a colour.
Color ColourOf(LiquidType liquid) {
    switch (liquid) {
        case LiquidType::Water:
            return {0.6f, 0.8f, 1.0f, 1.0f};
        case LiquidType::Cola:
            return {0.3f, 0.15f, 0.05f, 1.0f};
        case LiquidType::Lemon:
            return {1.0f, 0.95f, 0.4f, 1.0f};
        case LiquidType::Orange:
            return {1.0f, 0.6f, 0.1f, 1.0f};
        case LiquidType::FreshOrange:
            return {1.0f, 0.5f, 0.0f, 1.0f};
        case LiquidType::Empty:
            break;
    }
    // Reached for Empty and for a value outside the enum: plain white.
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

constexpr Color CupWhite{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color Chrome{0.6f, 0.6f, 0.65f, 1.0f};

// Full edge lengths, not half extents. Anything other than L gets the larger box.
Vector3 CupBody(CupSize size) {
    return size == CupSize::L ? Vector3{0.45f, 0.7f, 0.45f} : Vector3{0.55f, 0.9f, 0.55f};
}

// Makes the root itself the item: collider, look, body and Item sit on one object, with collider
// and mesh of the same size around its origin. The Item is returned so that a caller can wire it
// further.
Item& BodyItem(engine::GameObject& root, const char* id, const char* name, Vector3 size,
               Color colour, bool kinematic) {
    root.AddComponent<engine::BoxCollider>(Vector3::zero(), size);
    Dress(root, MakeBoxMesh(name, size), colour);
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(kinematic);
    // One flag drives both settings: a finished drink passes false and falls, the display cup
    // passes true and stays where it is put.
    body.SetUseGravity(!kinematic);
    Item& item = root.AddComponent<Item>();
    item.SetIdText(id);
    item.SetItemName(name);
    item.SetRigidbody(&body);
    // Dress has to run before this, as it is what adds the renderer fetched here.
    item.SetRenderer(root.GetComponent<engine::MeshRenderer>());
    return item;
}

void BuildDrink(engine::GameObject& root, const DrinkLook& look) {
    BodyItem(root, look.id, look.shownName, CupBody(look.size), ColourOf(look.liquid), false);
    root.AddComponent<LiquidItemModule>().SetDrink(look.size, look.liquid);
}

// The tray the right drinks are put on; it waits below the table.
void BuildTray(engine::GameObject& root) {
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    Item& own = root.AddComponent<Item>();
    own.SetIdText("5a1e7c39-0d42-4f8b-b3c6-2e9d4a6f8b17");
    own.SetItemName("Drinks tray");
    own.SetRigidbody(&body);
    // The look sits on a child, so the target box is handed a transform other than the root's.
    engine::GameObject& graphics = TemplateChild(root, "Graphics", Vector3::zero());
    Dress(graphics, MakeBoxMesh("Drinks tray", {1.8f, 0.08f, 1.8f}), {0.5f, 0.3f, 0.2f, 1.0f});
    own.SetRenderer(graphics.GetComponent<engine::MeshRenderer>());
    LiquidsTargetBox& tray = root.AddComponent<LiquidsTargetBox>();
    tray.SetGraphics(engine::Ref<engine::Transform>(&graphics.transform()));
    tray.SetUiOptions(UiOptions::JointedLiquids);
    tray.SetDisableCollectedItems(false);
}

// Where the cups are dragged: a level plane a little above the table top.
constexpr float DragHeight = ClassicTableTop + 1.0f;
// Taps and dispensers lie 1.6 and 1.8 from this centre along z, within even the shorter half of
// the rect, 2.5.
constexpr Vector3 DragCenter{0.0f, DragHeight, 0.6f};
constexpr engine::Vector2 DragSize{7.0f, 5.0f};
constexpr float TapsZ = 2.2f;
// Narrower than the 1.3 between taps, so neighbouring triggers never overlap: the first spans x
// -3.05 to -2.15 and the second starts at -1.75.
constexpr Vector3 TapTrigger{0.9f, 1.6f, 0.9f};
// Order of the taps from negative to positive x. A longer or shorter list also needs a new
// starting x in BuildDrinksTable to stay centred.
constexpr LiquidType Taps[] = {LiquidType::Water, LiquidType::Cola, LiquidType::Lemon,
                               LiquidType::Orange, LiquidType::FreshOrange};
constexpr float DispensersZ = -1.2f;

// Water comes from a tank that drains while it pours, cola from a machine that starts first.
constexpr float MachineStartDelay = 0.3f;
constexpr float TankRadius = 0.35f;

// Adds one source component to the tap, of a kind that depends on the liquid, and returns it as
// the common base. BuildTap then sets type, material and flow in one place for all kinds.
LiquidSource& AddSource(engine::GameObject& tap, LiquidType liquid) {
    if (liquid == LiquidType::Water) {
        engine::GameObject& body = TemplateChild(tap, "Tank", {0.0f, 1.4f, 0.4f});
        // This small box gives the object the MeshFilter that is passed to the liquid mesh below.
        Dress(body, MakeBoxMesh("Tank", {0.05f, 0.05f, 0.05f}), ColourOf(liquid));
        LiquidSourceMesh& mesh = body.AddComponent<LiquidSourceMesh>();
        mesh.SetLiquidMeshFilter(
            engine::Ref<engine::MeshFilter>(body.GetComponent<engine::MeshFilter>()));
        mesh.SetRadius(TankRadius);
        mesh.SetMinLevel(0.0f);
        mesh.SetMaxLevel(1.0f);
        LiquidTankSource& tank = tap.AddComponent<LiquidTankSource>();
        tank.SetLiquidMesh(engine::Ref<LiquidSourceMesh>(&mesh));
        return tank;
    }
    if (liquid == LiquidType::Cola) {
        LiquidAnimatedMachine& machine = tap.AddComponent<LiquidAnimatedMachine>();
        machine.SetActivation("IsWorking", MachineStartDelay);
        LiquidMachineSource& source = tap.AddComponent<LiquidMachineSource>();
        // The source takes the machine by its base type, so another machine kind could be linked
        // here without changing the source.
        source.SetLiquidMachine(engine::Ref<LiquidMachineBase>(&machine));
        return source;
    }
    // Lemon, Orange and FreshOrange need no helper component.
    return tap.AddComponent<LiquidSource>();
}

// The tap's origin lies at drag height. The stream box runs from 0 to 1.0 above it and the head
// from 1.05 to 1.35, so the stream ends level with a dragged cup's origin.
void BuildTap(engine::GameObject& table, LiquidType liquid, float x) {
    engine::GameObject& tap = TemplateChild(table, "Tap", {x, DragHeight, TapsZ});
    // A trigger reports a cup without pushing it away.
    tap.AddComponent<engine::BoxCollider>(Vector3::zero(), TapTrigger).SetIsTrigger(true);
    engine::GameObject& head = TemplateChild(tap, "Head", {0.0f, 1.2f, 0.0f});
    Dress(head, MakeBoxMesh("Tap head", {0.5f, 0.3f, 0.5f}), ColourOf(liquid));
    engine::GameObject& stream = TemplateChild(tap, "Stream", {0.0f, 0.5f, 0.0f});
    Dress(stream, MakeBoxMesh("Tap stream", {0.1f, 1.0f, 0.1f}), ColourOf(liquid));
    LiquidSource& source = AddSource(tap, liquid);
    source.SetLiquidType(liquid);
    source.SetLiquidMaterial(
        engine::Ref<engine::Material>(&MakeColourMaterial("Liquid", ColourOf(liquid))));
    // The source gets the stream's renderer, which exists only because the stream was dressed
    // above.
    source.SetLiquidFlow(
        engine::Ref<engine::MeshRenderer>(stream.GetComponent<engine::MeshRenderer>()));
}

// A dispenser of empty cups of one size, with its display cup standing on it.
CupItemsGenerator& BuildDispenser(engine::GameObject& table, CupSize size, float x,
                                  DragRectArea& rect) {
    engine::GameObject& object = TemplateChild(table, "CupDispenser", {x, DragHeight, DispensersZ});
    engine::BoxCollider& handle =
        object.AddComponent<engine::BoxCollider>(Vector3::zero(), Vector3{1.0f, 1.2f, 1.0f});
    handle.SetIsTrigger(true);
    CupItemsGenerator& dispenser = object.AddComponent<CupItemsGenerator>();
    dispenser.SetInitialDelay(0.0f);
    dispenser.SetGenerationDelay(0.0f);
    dispenser.SetDragCollider(engine::Ref<engine::Collider>(&handle));
    // Both dispensers share this one rect, so cups of either size are dragged over the same area.
    dispenser.SetRect(engine::Ref<DragRectArea>(&rect));

    engine::GameObject& cupObject = TemplateChild(object, "Cup", Vector3::zero());
    const Vector3 body = CupBody(size);
    Item& cup = BodyItem(cupObject,
                         size == CupSize::L ? "8c2d4e61-1f3a-4b5c-9d7e-6a0b1c2d3e41"
                                            : "8c2d4e61-1f3a-4b5c-9d7e-6a0b1c2d3e42",
                         size == CupSize::L ? "Cup" : "Big cup", body, CupWhite, true);
    // The dispenser takes the press, not the cup standing on it.
    cupObject.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    CupItemModule& module = cupObject.AddComponent<CupItemModule>();
    module.SetCupSize(size);
    // Half the height below the centre, the underside of the body: y -0.35 for L and -0.45 for XL.
    module.SetBottomAnchorPoint({0.0f, -body.y * 0.5f, 0.0f});
    engine::GameObject& planeObject = TemplateChild(cupObject, "Liquid", Vector3::zero());
    // The filter is added without a mesh; it and the renderer are handed to the plane component.
    planeObject.AddComponent<engine::MeshFilter>();
    engine::MeshRenderer& planeRenderer = planeObject.AddComponent<engine::MeshRenderer>();
    CupItemPlane& plane = planeObject.AddComponent<CupItemPlane>();
    plane.SetParts(engine::Ref<engine::MeshFilter>(planeObject.GetComponent<engine::MeshFilter>()),
                   engine::Ref<engine::MeshRenderer>(&planeRenderer));
    // Two fractions of the body height, then two of its width. For L they give -0.315, 0.315,
    // 0.1575 and 0.216; the last stays under the half width of 0.225, so the liquid does not poke
    // through the cup.
    plane.SetShape(-body.y * 0.45f, body.y * 0.45f, body.x * 0.35f, body.x * 0.48f);
    module.SetPlane(engine::Ref<CupItemPlane>(&plane));
    dispenser.SetCup(engine::Ref<Item>(&cup));
    return dispenser;
}

// The drinks table: the classic surface and view, two cup dispensers and a row of taps.
void BuildDrinksTable(engine::GameObject& root) {
    LiquidsTable& table = root.AddComponent<LiquidsTable>();
    // Lowered by half the thickness, which puts the upper face exactly at ClassicTableTop.
    engine::GameObject& surface =
        TemplateChild(root, "Surface", {0.0f, ClassicTableTop - ClassicTableSize.y * 0.5f, 0.0f});
    // The collider has its own size constant, so changing the visible top does not change what
    // items rest on.
    engine::BoxCollider& collider =
        surface.AddComponent<engine::BoxCollider>(Vector3::zero(), ClassicSurfaceSize);
    Dress(surface, MakeBoxMesh("Drinks table top", ClassicTableSize), {0.7f, 0.75f, 0.8f, 1.0f});
    table.SetSurface(engine::Ref<engine::BoxCollider>(&collider));

    engine::GameObject& view = TemplateChild(root, "GameplayCamera", ClassicCameraPosition);
    view.transform().SetLocalRotation(engine::Quaternion::Euler(ClassicCameraRotation));
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    // Created switched off; the table keeps the reference to it.
    camera.SetEnabled(false);
    table.SetGameplayCamera(engine::Ref<engine::Camera>(&camera));

    // The rect's corners lie in its local YZ plane, so its X is turned up.
    engine::GameObject& area = TemplateChild(root, "CupsDragArea", DragCenter);
    // A quarter turn about Z takes local X to world up and local Y to world -X, while Z stays. The
    // drag plane therefore lies flat.
    area.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    DragRectArea& rect =
        area.AddComponent<DragRectArea>(Vector3{1.0f, 0.0f, 0.0f}, Vector3::zero(), DragSize);
    std::vector<engine::Ref<CupItemsGenerator>> dispensers;
    dispensers.emplace_back(&BuildDispenser(root, CupSize::L, -1.5f, rect));
    dispensers.emplace_back(&BuildDispenser(root, CupSize::XL, 1.5f, rect));
    table.SetCupItemsGenerators(std::move(dispensers));
    // Five taps at a step of 1.3 stand at -2.6, -1.3, 0, 1.3 and 2.6, centred on the table. For n
    // taps the start is -(n - 1) * 0.65.
    float x = -2.6f;
    for (const LiquidType liquid : Taps) {
        BuildTap(root, liquid, x);
        x += 1.3f;
    }
}

}  // namespace

void RegisterDrinksTemplates() {
    for (const DrinkLook& look : Drinks) {
        // The capture refers to the array element, not to the loop variable's scope, so it stays
        // valid after this function returns.
        engine::TemplateRegistry::Register(
            look.resource, [&look](engine::GameObject& root) { BuildDrink(root, look); });
    }
    engine::TemplateRegistry::Register(DrinksTrayTemplate, &BuildTray);
    engine::TemplateRegistry::Register(DrinksTableTemplate, &BuildDrinksTable);
}

}  // namespace content
