/*
 * Builds the juice level's three templates: the blender with its button, the customer's glass and
 * the table. Two small helpers do the repeated work, one making an object a kinematic item and one
 * adding a coloured box as a child. Each builder first creates its parts and then passes
 * references to them to the component that runs the object. The blender and its button refer to
 * each other, so the button is built once the blender component exists.
 */
#include "content/items/JuiceTemplates.h"

#include "content/items/ContentShapes.h"
#include "content/items/TableTemplates.h"

#include "game/items/Item.h"
#include "game/items/ItemsGeneratorSquareDistribution.h"
#include "game/levels/juice/BlenderBox.h"
#include "game/levels/juice/BlenderInteractionModule.h"
#include "game/levels/juice/Glass.h"
#include "game/levels/juice/JuiceItemsGenerator.h"
#include "game/levels/juice/JuiceLevelTypes.h"
#include "game/levels/juice/JuiceTable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TemplateRegistry.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

constexpr Color Glassy{0.75f, 0.85f, 0.9f, 1.0f};
constexpr Color Steel{0.45f, 0.45f, 0.5f, 1.0f};
constexpr Color ButtonRed{0.85f, 0.2f, 0.2f, 1.0f};
// Shared start colour of the juice in the blender and in the glass.
constexpr Color JuiceWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Full in four seconds of full speed: the haptic of one press lasts ten.
constexpr float ShippedJuiceMakingSpeed = 0.25f;
// The visible jar uses only x and z; y sets the height it is placed at and the limit for the
// rising floor.
constexpr Vector3 BowlSize{1.4f, 1.6f, 1.4f};
// The button faces the gameplay camera (the box's local +X looks towards it).
constexpr Vector3 ButtonUp{0.95f, 0.35f, 0.0f};
// Differs from ButtonUp only in x, so a press moves the button 0.1 straight towards the jar.
constexpr Vector3 ButtonPressed{0.85f, 0.35f, 0.0f};
constexpr float ButtonRadius = 0.22f;

// Seconds: the fruit drops in quickly.
constexpr float SpawnInitialDelay = 0.3f;
constexpr float SpawnDelay = 0.05f;
constexpr float GameplayFieldOfView = 60.0f;
// The blending stage's pose: close in front of the blender, which the play scene stands at the
// boxes' anchor.
constexpr Vector3 BlenderCameraPosition{0.0f, 11.0f, -9.5f};
constexpr Vector3 BlenderCameraRotation{30.0f, 0.0f, 0.0f};

// A kinematic body without gravity stays put until code moves it. The renderer is left to the
// caller, because for the blender and the glass it sits on a child made later.
Item& OwnItem(engine::GameObject& root, const char* id, const char* name) {
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    Item& own = root.AddComponent<Item>();
    own.SetIdText(id);
    own.SetItemName(name);
    own.SetRigidbody(&body);
    return own;
}

// Adds looks only, no collider, so a part never blocks the fruit. Dress puts the renderer on the
// child, which is why the result can be dereferenced.
engine::MeshRenderer& Part(engine::GameObject& parent, const char* name, Vector3 at, Vector3 size,
                           Color colour) {
    engine::GameObject& child = TemplateChild(parent, name, at);
    Dress(child, MakeBoxMesh(name, size), colour);
    return *child.GetComponent<engine::MeshRenderer>();
}

// The button is an item of its own, with its own id, body and collider, under the blender's root.
void BuildButton(engine::GameObject& root, BlenderBox& blender) {
    engine::GameObject& object = TemplateChild(root, "Button", ButtonUp);
    object.AddComponent<engine::SphereCollider>(Vector3::zero(), ButtonRadius);
    Dress(object, MakeSphereMesh("Blender button", ButtonRadius), ButtonRed);
    Item& button = OwnItem(object, "0e7a3c52-58d1-4b0c-9d57-7f1e2b1f6a41", "Blender button");
    button.SetRenderer(object.GetComponent<engine::MeshRenderer>());
    auto& press = object.AddComponent<BlenderInteractionModule>();
    // Both positions are in the blender's local space. The first equals the place the child was
    // created at, so the button starts out raised.
    press.SetPositions(ButtonUp, ButtonPressed);
    press.SetBlender(engine::Ref<BlenderBox>(&blender));
    // Only the blending stage wakes it.
    press.SetEnabled(false);
    blender.SetButton(engine::Ref<Item>(&button));
}

// The blender: a jar that catches the fruit in its trigger, a floor the fruit rests on that
// rises with the juice, the juice and fan looks and the button.
void BuildBlender(engine::GameObject& root) {
    Item& own = OwnItem(root, "7b3f5d1e-2c64-4a8f-b1e9-5d0c2a7e9f13", "Blender");
    // Reaches from 0 to 2.0 above the root and 0.2 past the jar on each side, so fruit is noticed
    // a little before it is inside.
    engine::BoxCollider& trigger = root.AddComponent<engine::BoxCollider>(
        Vector3{0.0f, 1.0f, 0.0f}, Vector3{1.8f, 2.0f, 1.8f});
    trigger.SetIsTrigger(true);
    BlenderBox& blender = root.AddComponent<BlenderBox>();

    // Jar, floor, juice and fan hang under the bowl, the base under the root. Moving the bowl's
    // transform therefore leaves the base standing.
    engine::GameObject& bowl = TemplateChild(root, "Bowl", Vector3::zero());
    engine::MeshRenderer& jar =
        Part(bowl, "Jar", {0.0f, BowlSize.y * 0.5f, 0.0f}, {BowlSize.x, 0.05f, BowlSize.z}, Glassy);
    own.SetRenderer(&jar);
    // A separate child, so the floor can be raised without lifting the jar.
    engine::GameObject& bottom = TemplateChild(bowl, "Bottom", {0.0f, 0.0f, 0.0f});
    // Offset by half its thickness: the slab spans 0 to 0.1 and its underside is level with the
    // bowl's origin.
    bottom.AddComponent<engine::BoxCollider>(Vector3{0.0f, 0.05f, 0.0f},
                                             Vector3{BowlSize.x, 0.1f, BowlSize.z});
    engine::MeshRenderer& juice =
        Part(bowl, "Juice", {0.0f, 0.5f, 0.0f}, {1.3f, 0.9f, 1.3f}, JuiceWhite);
    engine::MeshRenderer& fan = Part(bowl, "Fan", {0.0f, 0.15f, 0.0f}, {1.0f, 0.04f, 0.2f}, Steel);
    // Spans -0.4 to 0, so its top meets the underside of the bowl floor.
    Part(root, "Base", {0.0f, -0.2f, 0.0f}, {1.6f, 0.4f, 1.6f}, Steel);

    // The same transform serves as graphics and as bowl.
    blender.SetGraphics(engine::Ref<engine::Transform>(&bowl.transform()));
    blender.SetTrigger(engine::Ref<engine::Collider>(&trigger));
    blender.SetBowl(engine::Ref<engine::Transform>(&bowl.transform()));
    blender.SetBottomCollider(engine::Ref<engine::Transform>(&bottom.transform()));
    blender.SetJuiceRenderer(engine::Ref<engine::MeshRenderer>(&juice));
    blender.SetBlenderFanRenderer(engine::Ref<engine::MeshRenderer>(&fan));
    blender.SetAudio(engine::Ref<engine::AudioSource>(&root.AddComponent<engine::AudioSource>()));
    blender.SetJuiceMakingSpeed(ShippedJuiceMakingSpeed);
    // 1.6 * 0.45 = 0.72, below half the bowl's height.
    blender.SetMaxBottomColliderHeight(BowlSize.y * 0.45f);
    // The fruit stays in sight and spins in the jar.
    blender.SetDisableCollectedItems(false);
    // Equal parts up and towards -X, away from the button's side.
    blender.SetThrowItemsVector({-1.0f, 1.0f, 0.0f});
    // Above the trigger, whose top is at 2.0.
    blender.SetCounterOffset({0.0f, 2.4f, 0.0f});
    // Comes last because it needs the finished blender component and registers the button with it.
    BuildButton(root, blender);
}

// The customer's glass: the juice inside and a straw.
void BuildJuiceGlass(engine::GameObject& root) {
    // Adds the Item that is fetched further down to receive its renderer.
    OwnItem(root, "c4d9e2a7-1b35-4f60-8e2d-9a7b3c5d1e08", "Juice glass");
    Glass& glass = root.AddComponent<Glass>();
    engine::MeshRenderer& body =
        Part(root, "Graphics", {0.0f, 0.5f, 0.0f}, {0.6f, 1.0f, 0.6f}, Glassy);
    // Slightly smaller than the glass in each direction and standing within it, from 0.025 to
    // 0.875 of a glass 1.0 tall.
    engine::MeshRenderer& juice =
        Part(root, "Juice", {0.0f, 0.45f, 0.0f}, {0.55f, 0.85f, 0.55f}, JuiceWhite);
    // Runs from 0.45 to 1.35, so 0.35 of it shows above the rim.
    engine::MeshRenderer& straw =
        Part(root, "Straw", {0.1f, 0.9f, 0.0f}, {0.06f, 0.9f, 0.06f}, ButtonRed);
    root.GetComponent<Item>()->SetRenderer(&body);
    glass.SetGraphics(engine::Ref<engine::Transform>(&body.transform()));
    glass.SetJuiceRenderer(engine::Ref<engine::MeshRenderer>(&juice));
    glass.SetStrawRenderer(engine::Ref<engine::MeshRenderer>(&straw));
}

// The juice table: the classic surface and view, one fruit generator, and the blender pose.
void BuildJuiceTable(engine::GameObject& root) {
    JuiceTable& table = root.AddComponent<JuiceTable>();
    // The centre is half a thickness below ClassicTableTop, which brings the upper face to that
    // height.
    engine::GameObject& surface =
        TemplateChild(root, "Surface", {0.0f, ClassicTableTop - ClassicTableSize.y * 0.5f, 0.0f});
    engine::BoxCollider& collider =
        surface.AddComponent<engine::BoxCollider>(Vector3::zero(), ClassicSurfaceSize);
    Dress(surface, MakeBoxMesh("Juice table top", ClassicTableSize), {0.8f, 0.7f, 0.5f, 1.0f});
    table.SetSurface(engine::Ref<engine::BoxCollider>(&collider));

    engine::GameObject& view = TemplateChild(root, "GameplayCamera", ClassicCameraPosition);
    view.transform().SetLocalRotation(engine::Quaternion::Euler(ClassicCameraRotation));
    engine::Camera& camera = view.AddComponent<engine::Camera>();
    camera.SetFieldOfView(GameplayFieldOfView);
    camera.SetEnabled(false);
    table.SetGameplayCamera(engine::Ref<engine::Camera>(&camera));

    engine::GameObject& blenderView = TemplateChild(root, "BlenderCamera", BlenderCameraPosition);
    blenderView.transform().SetLocalRotation(engine::Quaternion::Euler(BlenderCameraRotation));
    engine::Camera& blenderCamera = blenderView.AddComponent<engine::Camera>();
    blenderCamera.SetFieldOfView(GameplayFieldOfView);
    // Like the gameplay view, this camera starts switched off, so building the table does not
    // change what is on screen.
    blenderCamera.SetEnabled(false);
    table.SetBlenderCamera(engine::Ref<engine::Camera>(&blenderCamera));

    engine::GameObject& spawner = TemplateChild(root, "Generator", ClassicSpawnCenter);
    // Where fruit appears is set by this component, when it appears by the generator added next to
    // it on the same object.
    spawner.AddComponent<ItemsGeneratorSquareDistribution>().SetDistributionExtents(
        ClassicSpawnExtents);
    JuiceItemsGenerator& generator = spawner.AddComponent<JuiceItemsGenerator>();
    generator.SetInitialDelay(SpawnInitialDelay);
    generator.SetGenerationDelay(SpawnDelay);
    generator.SetDragRotationMode(Item::RotationMode::Original);
    // Stored by the base type, so the table does not depend on the juice generator's own class.
    table.SetItemsGenerator(engine::Ref<ItemsGenerator>(&generator));
}

}  // namespace

// Plain functions are enough here: each template is a single object with nothing to capture.
void RegisterJuiceTemplates() {
    engine::TemplateRegistry::Register(BlenderTemplate, &BuildBlender);
    engine::TemplateRegistry::Register(JuiceGlassTemplate, &BuildJuiceGlass);
    engine::TemplateRegistry::Register(JuiceTableTemplate, &BuildJuiceTable);
}

}  // namespace content
