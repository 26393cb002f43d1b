/*
 * Builds the till as a tree under one root and registers that builder as a template. Three helpers
 * each make a branch, for the table with its money generators, the box that takes the pieces, and
 * the display, and return the main component of that branch. BuildCashBox then links them: the
 * table learns which box tapped pieces go to, and the manager on the root gets all three. The
 * helpers do not know each other, so a new link between branches belongs in BuildCashBox.
 */
#include "content/items/CashBoxTemplate.h"

#include "content/items/ContentShapes.h"
#include "content/items/ItemsContent.h"

#include "game/flow/CashBoxManager.h"
#include "game/flow/CashBoxScreen.h"
#include "game/flow/CashBoxTable.h"
#include "game/flow/CashTargetBox.h"
#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/ItemsGeneratorSquareDistribution.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CustomRenderTexture.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Text.h"

#include <string>

namespace content {

namespace {

using engine::Vector3;

constexpr const char* TillBoxId = "7050ab28-3569-478a-a554-c25aaefc80e5";
// One generator per money piece of the catalogue, two rows of five; each spawns its piece once,
// since the till box wants each piece once.
constexpr int Rows = 2;
constexpr int PiecesPerRow = 5;
// The texture is twice as wide as high, like the 1.6 by 0.8 front of the display; keep the ratio
// when changing either.
constexpr int DisplayWidth = 256;
constexpr int DisplayHeight = 128;

engine::Camera& CameraPose(engine::GameObject& parent, const char* name, Vector3 position,
                           Vector3 rotation) {
    engine::GameObject& view = TemplateChild(parent, name, position);
    view.transform().SetLocalRotation(engine::Quaternion::Euler(rotation));
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    // A pose for the game camera to take, never a view of its own.
    camera.SetEnabled(false);
    return camera;
}

// One generator per kind of piece, in catalogue order, side by side at the front of the till.
CashBoxTable& BuildTillTable(engine::GameObject& root) {
    engine::GameObject& tableObject = TemplateChild(root, "TillTable", Vector3::zero());
    CashBoxTable& table = tableObject.AddComponent<CashBoxTable>();
    // The generators stand in catalogue order, so random order is off for the table and shuffling
    // is off again for each generator.
    table.SetIsRandomOrder(false);
    table.SetGenerationItemsCount(1);
    // Pieces are collected by tapping, so dragging is off and the plain ItemsGenerator is used
    // below.
    table.SetIsDragInputAvailable(false);
    table.SetIsRoomGeometryNeeded(false);

    constexpr Vector3 SurfaceSize{6.0f, 1.0f, 4.0f};
    // Set half its height below the origin, so the top face lies at y = 0 of the table.
    engine::GameObject& surface = TemplateChild(tableObject, "Surface", {0.0f, -0.5f, 0.0f});
    engine::BoxCollider& collider =
        surface.AddComponent<engine::BoxCollider>(Vector3::zero(), SurfaceSize);
    Dress(surface, MakeBoxMesh("Till top", SurfaceSize), {0.4f, 0.42f, 0.45f, 1.0f});
    table.SetSurface(engine::Ref<engine::BoxCollider>(&collider));

    // Pitched 50 degrees from 6 up and 5 back, the view meets the table top near its centre, as 6
    // / tan 50 is about 5.
    table.SetGameplayCamera(engine::Ref<engine::Camera>(
        &CameraPose(tableObject, "GameplayCamera", {0.0f, 6.0f, -5.0f}, {50.0f, 0.0f, 0.0f})));
    table.SetCustomerCamera(engine::Ref<engine::Camera>(
        &CameraPose(tableObject, "CustomerCamera", {0.0f, 2.5f, -4.0f}, {10.0f, 0.0f, 0.0f})));

    SeparatedGeneratorsTable::GeneratorList generators;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < PiecesPerRow; ++column) {
            // Generator 7 is row 1, column 2, so it stands at x = 0, z = -1.5. The columns span
            // -2.2 to 2.2 and the rows end at -1.5, inside the 6 by 4 surface.
            const Vector3 at{-2.2f + 1.1f * static_cast<float>(column), 0.4f,
                             -0.5f - 1.0f * static_cast<float>(row)};
            engine::GameObject& spawner = TemplateChild(
                tableObject, "Generator" + std::to_string(row * PiecesPerRow + column), at);
            spawner.AddComponent<ItemsGeneratorSquareDistribution>().SetDistributionExtents(
                {0.1f, 0.05f, 0.1f});
            ItemsGenerator& generator = spawner.AddComponent<ItemsGenerator>();
            generator.SetInitialDelay(0.2f);
            generator.SetGenerationDelay(0.05f);
            generator.SetIsShuffleEnabled(false);
            generators.emplace_back(&generator);
        }
    }
    table.SetItemsGenerators(std::move(generators));
    return table;
}

// Tapped pieces fly over the box and drop in, where its trigger catches them by itself.
CashTargetBox& BuildTillBox(engine::GameObject& root) {
    // At z = 1.3 the trigger covers z from 0.7 to 1.9, clear of the nearest generator row at -0.5,
    // so pieces do not spawn inside it.
    engine::GameObject& boxObject = TemplateChild(root, "TillBox", {0.0f, 0.0f, 1.3f});
    engine::Rigidbody& body = boxObject.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    boxObject
        .AddComponent<engine::BoxCollider>(Vector3{0.0f, 0.8f, 0.0f}, Vector3{2.0f, 2.0f, 1.2f})
        .SetIsTrigger(true);
    Item& own = boxObject.AddComponent<Item>();
    own.SetIdText(TillBoxId);
    own.SetItemName("Till");
    own.SetRigidbody(&body);
    engine::GameObject& graphics = TemplateChild(boxObject, "Graphics", {0.0f, 0.15f, 0.0f});
    Dress(graphics, MakeBoxMesh("Till drawer", {2.0f, 0.3f, 1.2f}), {0.3f, 0.3f, 0.32f, 1.0f});
    // Dress has just added this renderer; asked for earlier, it would not be there.
    own.SetRenderer(graphics.GetComponent<engine::MeshRenderer>());
    CashTargetBox& box = boxObject.AddComponent<CashTargetBox>();
    box.SetAutoCatchItems(true);
    // Up and towards -Z, back to the side where the pieces lie.
    box.SetThrowItemsVector({0.0f, 1.0f, -1.0f});
    return box;
}

// The display is 0.1 thick, so z = -0.06 sets the text 0.01 in front of the face that looks
// towards the camera poses.
engine::Text& Label(engine::GameObject& parent, const char* name, float y) {
    engine::GameObject& line = TemplateChild(parent, name, {0.0f, y, -0.06f});
    return line.AddComponent<engine::Text>();
}

CashBoxScreen& BuildDisplay(engine::GameObject& root) {
    engine::GameObject& display = TemplateChild(root, "Display", {0.0f, 1.4f, 2.3f});
    Dress(display, MakeBoxMesh("Till display", {1.6f, 0.8f, 0.1f}), {0.1f, 0.15f, 0.1f, 1.0f});
    CashBoxScreen& screen = display.AddComponent<CashBoxScreen>();
    screen.SetTexture(engine::Ref<engine::CustomRenderTexture>(
        &engine::Assets::Create<engine::CustomRenderTexture>(DisplayWidth, DisplayHeight)));
    engine::Text& total = Label(display, "Total", 0.25f);
    engine::Text& paid = Label(display, "Paid", 0.0f);
    engine::Text& change = Label(display, "Change", -0.25f);
    screen.SetLabels(engine::Ref<engine::Text>(&total), engine::Ref<engine::Text>(&paid),
                     engine::Ref<engine::Text>(&change));
    // The change line is its own root, so what the screen does to that root leaves the total and
    // paid lines alone.
    screen.SetChangeRoot(engine::Ref<engine::Transform>(&change.transform()));
    return screen;
}

void BuildCashBox(engine::GameObject& root) {
    CashBoxTable& table = BuildTillTable(root);
    CashTargetBox& box = BuildTillBox(root);
    table.SetTapToCollectBox(engine::Ref<BaseBox>(&box));
    CashBoxScreen& screen = BuildDisplay(root);
    CashBoxManager& manager = root.AddComponent<CashBoxManager>();
    manager.SetTable(engine::Ref<CashBoxTable>(&table));
    manager.SetBox(engine::Ref<CashTargetBox>(&box));
    manager.SetScreen(engine::Ref<CashBoxScreen>(&screen));
}

}  // namespace

void RegisterCashBoxTemplate() {
    engine::TemplateRegistry::Register(CashBoxTemplate, &BuildCashBox);
}

}  // namespace content
