#include "content/play/PlayContent.h"

#include "content/items/ItemsContent.h"
#include "content/items/TableTemplates.h"
#include "content/play/CustomersContent.h"
#include "content/play/ServicesContent.h"
#include "content/play/detail/PlayParts.h"
#include "content/tutorial/TutorialContent.h"
#include "content/ui/UiContent.h"

#include "game/customers/CustomersQueueController.h"
#include "game/customers/PassersController.h"
#include "game/customers/PassersLinearWay.h"
#include "game/flow/GameCamera.h"
#include "game/flow/GameCameraFovSync.h"
#include "game/flow/SingleViewRoom.h"
#include "game/flow/TablesManager.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/ui/controller/GameManager.h"
#include "game/items/DragInputManager.h"
#include "game/shared/Layers.h"
#include "game/ui/TutorialController.h"

#include "framework/app/AppSimpleSplash.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace content {

namespace {

using engine::Vector3;

// The shop's layout, in the items' units (a customer stands about 3.5 tall, an order box is
// 1.6 wide): the counter stands at the origin, customers come from +Z and face -Z, the street
// runs behind them and the till stands aside. The sorting table is far behind the player, out
// of the customer view: the game camera glides there.
const Vector3 OrderPosition{0.0f, 0.0f, 2.2f};
const Vector3 NextCustomerShift{1.4f, 0.0f, 2.0f};
const Vector3 WalkAwayShift{-10.0f, 0.0f, 3.0f};
const Vector3 OrderRotation{0.0f, 180.0f, 0.0f};
const Vector3 LineRotation{0.0f, 215.0f, 0.0f};
const Vector3 WalkAwayRotation{0.0f, 270.0f, 0.0f};
const Vector3 CounterPosition{0.0f, 1.0f, 0.0f};
const Vector3 CounterSize{6.0f, 2.0f, 1.2f};
const Vector3 CustomerCameraPosition{0.0f, 3.4f, -3.2f};
const Vector3 CustomerCameraTarget{0.0f, 2.5f, 2.2f};
const Vector3 ResultCameraPosition{0.0f, 4.4f, -5.2f};
const Vector3 ResultCameraTarget{0.0f, 2.0f, 2.2f};
// The till's own views look along its +Z from 4 back: its customer stands 3.7 in front of it.
const Vector3 CashBoxShift{8.0f, 0.0f, 0.0f};
const Vector3 CashBoxPlacementPosition{8.0f, 2.0f, -1.5f};
const Vector3 TablesPosition{0.0f, 0.0f, -40.0f};
// Table space: the default screen markers at the far and near edges of the classic table top.
const Vector3 TopInputMarkerPosition{0.0f, ClassicTableTop, ClassicTableSize.z * 0.5f};
const Vector3 BottomGeometryMarkerPosition{0.0f, ClassicTableTop, -ClassicTableSize.z * 0.5f};
const Vector3 BottomInputMarkerPosition = BottomGeometryMarkerPosition;
// The street: two ways, 24 long, behind the line.
constexpr float StreetHalfLength = 12.0f;
constexpr float StreetNearZ = 12.0f;
constexpr float StreetFarZ = 15.0f;

// Vertical, degrees, on the reference 9 : 16 screen.
constexpr float CameraFieldOfView = 50.0f;
// Kept across on portrait screens: 50 degrees up and down on a 9 : 16 one.
constexpr float GameCameraHorizontalFov = 29.4f;
constexpr float GameCameraOrthographicSize = 4.0f;
constexpr int SplashSortingOrder = 1000;
const engine::Vector2 ReferenceResolution{1080.0f, 1920.0f};

engine::GameObject& Root(engine::Scene& scene, const std::string& name, Vector3 position = {}) {
    engine::GameObject& object = *engine::GameObject::Create(name, &scene);
    object.transform().SetPosition(position);
    return object;
}

engine::Camera& PlaceCamera(engine::GameObject& object, Vector3 position, Vector3 target) {
    object.transform().SetPosition(position);
    object.transform().LookAt(target);
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(CameraFieldOfView);
    camera.SetNearClipPlane(0.1f);
    camera.SetFarClipPlane(100.0f);
    return camera;
}

// A fixed view the game camera glides to; it never draws itself.
engine::Camera& ViewCamera(engine::Scene& scene, const char* name, Vector3 position,
                           Vector3 target) {
    engine::GameObject& object = Root(scene, name);
    engine::Camera& camera = PlaceCamera(object, position, target);
    camera.SetEnabled(false);
    // Follows the game camera's fitted field of view, so a glide does not jump at its end.
    object.AddComponent<GameCameraFovSync>();
    return camera;
}

// Starts where the customer view is: the first thing the player sees is the counter.
GameCamera& BuildMainCamera(engine::Scene& scene) {
    engine::GameObject& object = Root(scene, PlayNames::MainCamera);
    object.SetTag("MainCamera");
    PlaceCamera(object, CustomerCameraPosition, CustomerCameraTarget);
    GameCamera& camera =
        object.AddComponent<GameCamera>(GameCameraHorizontalFov, GameCameraOrthographicSize);
    // Touches reach the items' input spheres and the drag trigger through the main camera; they
    // pass through the room's walls and never pick what is parked out of play or already boxed.
    const int untouchable = Layers::Mask(Layers::IgnoreRaycasts) |
                            Layers::Mask(Layers::IgnoreInput) | Layers::Mask(Layers::IgnoreAll) |
                            Layers::Mask(Layers::RoomWalls) | Layers::Mask(Layers::CollectedItems);
    object.AddComponent<engine::PhysicsRaycaster>().SetEventMask(~untouchable);
    return camera;
}

PlexaTools::AppSimpleSplash& BuildSplash(engine::Scene& scene) {
    engine::GameObject& canvasObject = Root(scene, PlayNames::SplashCanvas);
    canvasObject.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(SplashSortingOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    scaler.SetMatchWidthOrHeight(1.0f);
    canvasObject.AddComponent<engine::GraphicRaycaster>();

    engine::GameObject& splashObject = detail::Child(canvasObject, PlayNames::Splash);
    engine::RectTransform& rect = splashObject.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    PlexaTools::AppSimpleSplash& splash = splashObject.AddComponent<PlexaTools::AppSimpleSplash>();
    splash.SetImage(&splashObject.AddComponent<engine::Image>());
    splash.SetFitter(&splashObject.AddComponent<engine::AspectRatioFitter>());
    splash.SetSprite(&engine::Sprite::Create(
        nullptr, {0.0f, 0.0f, ReferenceResolution.x, ReferenceResolution.y}));
    return splash;
}

SingleViewRoom& BuildRoom(engine::Scene& scene, engine::GameObject& tables) {
    engine::GameObject& object = Root(scene, PlayNames::Room);
    SingleViewRoom& room = object.AddComponent<SingleViewRoom>();
    // The tables bring floor and camera; the markers here serve tables that set none.
    room.SetMarkerDefaults(
        &detail::Child(tables, "TopInputMarker", TopInputMarkerPosition).transform(),
        &detail::Child(tables, "BottomGeometryMarker", BottomGeometryMarkerPosition).transform(),
        &detail::Child(tables, "BottomInputMarker", BottomInputMarkerPosition).transform());
    room.SetSlipHillWidth(1.0f);
    // Items that land on the slip hill slide back into view.
    engine::PhysicMaterial& slippery = engine::Assets::Create<engine::PhysicMaterial>("SlipHill");
    slippery.SetDynamicFriction(0.0f);
    slippery.SetStaticFriction(0.0f);
    slippery.SetFrictionCombine(engine::PhysicMaterialCombine::Minimum);
    room.SetSlipHillMaterialSource(&slippery);
    return room;
}

TablesManager& BuildTables(engine::Scene& scene, engine::GameObject*& tablesObject) {
    engine::GameObject& object = Root(scene, PlayNames::Tables, TablesPosition);
    tablesObject = &object;
    TablesManager& tables = object.AddComponent<TablesManager>();
    tables.SetTableTemplates(LoadTableTemplates());
    return tables;
}

TargetBoxesManager& BuildBoxes(engine::GameObject& tables) {
    engine::GameObject& placement =
        detail::Child(tables, "BoxesPlacement", ClassicBoxesAnchorPosition);
    // The manager lays its boxes along its local Z; turned, the row runs across the table.
    placement.transform().SetLocalEulerAngles(ClassicBoxesAnchorRotation);
    engine::GameObject& object = detail::Child(placement, PlayNames::TargetBoxes);
    TargetBoxesManager& boxes = object.AddComponent<TargetBoxesManager>();
    boxes.SetDistanceBetweenBoxes(ClassicDistanceBetweenBoxes);
    return boxes;
}

CustomersQueueController& BuildCustomers(engine::Scene& scene) {
    CustomersQueueController& queue =
        Root(scene, PlayNames::Customers).AddComponent<CustomersQueueController>();
    queue.SetOrderPosition(OrderPosition);
    queue.SetNextCustomerShift(NextCustomerShift);
    queue.SetCashBoxShift(CashBoxShift);
    queue.SetWalkAwayShift(WalkAwayShift);
    queue.SetOrderRotation(OrderRotation);
    queue.SetLineRotation(LineRotation);
    queue.SetWalkAwayRotation(WalkAwayRotation);
    queue.SetWalkTime(1.0f);
    queue.SetTurnTime(0.4f);
    return queue;
}

engine::Ref<PassersWay> Way(engine::GameObject& street, const char* name, float z) {
    engine::GameObject& object = detail::Child(street, name, {0.0f, 0.0f, z});
    PassersLinearWay& way = object.AddComponent<PassersLinearWay>();
    way.SetLeftPoint(&detail::Child(object, "Left", {-StreetHalfLength, 0.0f, 0.0f}).transform());
    way.SetRigthPoint(&detail::Child(object, "Right", {StreetHalfLength, 0.0f, 0.0f}).transform());
    return engine::Ref<PassersWay>(&way);
}

PassersController& BuildPassers(engine::Scene& scene) {
    engine::GameObject& street = Root(scene, PlayNames::Passers);
    PassersController& passers = street.AddComponent<PassersController>();
    passers.SetCustomers(LoadPasserTemplates());
    passers.SetWays({Way(street, "NearWay", StreetNearZ), Way(street, "FarWay", StreetFarZ)});
    // Units per second: an easy stroll of about 1.2 m/s.
    passers.SetCustomersSpeed(2.5f);
    passers.SetCustomersScale(1.0f);
    return passers;
}

engine::EventSystem& BuildInput(engine::Scene& scene) {
    engine::EventSystem& events =
        Root(scene, PlayNames::EventSystem).AddComponent<engine::EventSystem>();
    events.SetPixelDragThreshold(10);
    Root(scene, PlayNames::DragInput).AddComponent<DragInputManager>();
    return events;
}

// Scenery between the player and the customer.
void BuildCounter(engine::Scene& scene) {
    engine::GameObject& shop = Root(scene, "Shop");
    detail::BoxPart(shop, "Counter", CounterPosition, CounterSize,
                    detail::ColoredMaterial("Counter", {0.55f, 0.36f, 0.22f}));
    detail::BoxPart(shop, "Floor", {0.0f, -0.05f, 6.0f}, {40.0f, 0.1f, 24.0f},
                    detail::ColoredMaterial("Floor", {0.8f, 0.78f, 0.72f}));
}

// Copied for the items generated into the customer's box: they settle rather than bounce.
engine::PhysicMaterial& FillItemsMaterial() {
    engine::PhysicMaterial& material = engine::Assets::Create<engine::PhysicMaterial>("FillItems");
    material.SetDynamicFriction(0.8f);
    material.SetStaticFriction(0.8f);
    material.SetBounciness(0.0f);
    return material;
}

}  // namespace

void RegisterPlayContent() {
    RegisterCustomersContent();
    engine::SceneRegistry::Register(GameScene, &BuildGameScene);
}

void BuildGameScene(engine::Scene& scene) {
    RegisterItemsAssets();
    BuildServices(scene);
    BuildMainCamera(scene);
    engine::Camera& customerCamera =
        ViewCamera(scene, PlayNames::CustomerCamera, CustomerCameraPosition, CustomerCameraTarget);
    engine::Camera& resultCamera =
        ViewCamera(scene, PlayNames::ResultCamera, ResultCameraPosition, ResultCameraTarget);
    engine::EventSystem& events = BuildInput(scene);

    engine::GameObject* tablesObject = nullptr;
    TablesManager& tables = BuildTables(scene, tablesObject);
    tables.SetRoom(engine::Ref<SingleViewRoom>(&BuildRoom(scene, *tablesObject)));
    TargetBoxesManager& boxes = BuildBoxes(*tablesObject);
    CustomersQueueController& customers = BuildCustomers(scene);
    PassersController& passers = BuildPassers(scene);
    engine::GameObject& cashBoxPlacement =
        Root(scene, PlayNames::CashBoxPlacement, CashBoxPlacementPosition);
    BuildCounter(scene);

    BuildHud(scene);
    const engine::Ref<TutorialController> tutorial = BuildTutorialOverlay(scene);
    PlexaTools::AppSimpleSplash& splash = BuildSplash(scene);

    GameManager& manager = Root(scene, PlayNames::GameManager).AddComponent<GameManager>();
    manager.SetAppSplash(engine::Ref<PlexaTools::AppSimpleSplash>(&splash));
    manager.SetTableManager(engine::Ref<TablesManager>(&tables));
    manager.SetBoxes(engine::Ref<TargetBoxesManager>(&boxes));
    manager.SetCustomers(engine::Ref<CustomersQueueController>(&customers));
    manager.SetPassers(engine::Ref<PassersController>(&passers));
    manager.SetCashBoxPlacement(engine::Ref<engine::Transform>(&cashBoxPlacement.transform()));
    manager.SetCustomerCamera(engine::Ref<engine::Camera>(&customerCamera));
    manager.SetResultCamera(engine::Ref<engine::Camera>(&resultCamera));
    manager.SetEventSystem(engine::Ref<engine::EventSystem>(&events));
    manager.SetTutorialControllerRef(tutorial);
    manager.SetFillItemsMaterialSource(engine::Ref<engine::PhysicMaterial>(&FillItemsMaterial()));
}

}  // namespace content
