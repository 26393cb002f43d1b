/*
 * Builds the customers and the passers-by from one table of looks, together with the animator
 * controller they share. Registration stores the controller builder and one template builder per
 * name; each template then assembles a box-shaped body, its look variants and, for customers, the
 * hands, effects and elixir module. Passers reuse some of the looks without those extras. The name
 * lists follow the order of their look tables, because registration pairs them by index.
 * Registration must come before the templates are loaded.
 */
#include "content/play/CustomersContent.h"

#include "content/play/detail/PlayParts.h"

#include "game/customers/CustomerController.h"
#include "game/customers/CustomerControllerEventSender.h"
#include "game/levels/brew/CustomerElixirModule.h"
#include "game/customers/CustomerStateSelectors.h"
#include "game/customers/HandedContainersAnchors.h"

#include "framework/ui/Vfx.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerRegistry.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateRegistry.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {

using engine::Color;
using engine::Vector3;
using Controller = engine::AnimatorController;
using SenderMode = AnimationStateEventSender::Mode;

// The variants the selectors write for the weak pose and the elixir reactions, numbered after
// the one common variant of each kind.
constexpr int WeakPoseIndex = 2;
// These variants go to the reaction selector in AddStates and lie above the single common variant
// that BuildCustomer sets.
constexpr int BeautyReactionIndex = 2;
constexpr int LoveReactionIndex = 3;
constexpr int StrongReactionIndex = 4;

// Seconds of the clips at speed 1.
constexpr float IdleLength = 2.0f;
constexpr float WalkLength = 1.0f;
constexpr float OrderLength = 1.5f;
constexpr float ReactionLength = 1.6f;
constexpr float TakeOrderLength = 0.8f;
constexpr float CarryLength = 0.6f;
// The reaction continues the order a little before its clip ends.
constexpr float ReactionCallbackFromEnd = -0.3f;
// The order reaches the left hand this far into the take-order clip.
constexpr float ContainerInHandAt = 0.5f;

// Declares the names that the transitions test and that the game sets. A trigger or condition name
// used in AddTransitions has to be listed here with the fitting type.
void AddParameters(Controller& controller) {
    using Type = Controller::ParameterType;
    // For each pose an integer value and a variation count or index travel as separate parameters,
    // so a variant can be chosen without a state of its own.
    for (const char* name :
         {"Idle", "IdleVariations", "Reaction", "ReactionVariations", "ReactionType",
          "NegativeReaction", "NegativeReactionVariations", "Order", "OrderVariations"}) {
        controller.AddParameter({.name = name, .type = Type::Int});
    }
    // Both are booleans because they hold for as long as the condition lasts, whereas the triggers
    // below are used up by the transition they start.
    controller.AddParameter({.name = "Weak", .type = Type::Bool});
    controller.AddParameter({.name = "Walk", .type = Type::Bool});
    for (const char* name : {"OrderTrigger", "IdleTrigger", "CompleteTrigger", "ReactionTrigger",
                             "NegativeReactionTrigger"}) {
        controller.AddParameter({.name = name, .type = Type::Trigger});
    }
}

// Adds the states with their clip lengths and hangs the game's behaviours on them: selectors for
// the pose variants, and senders that report a moment of the clip back to the game. States given a
// final true loop; the others play through once.
void AddStates(Controller::StateMachine& root) {
    root.defaultState = "Idle";
    // Also the default state, where a new customer starts and where orders and reactions end up
    // again.
    root.AddState("Idle", IdleLength, true).AddBehaviour<CustomerIdleStateSelector>(WeakPoseIndex);
    root.AddState("Walk", WalkLength, true);
    root.AddState("Order", OrderLength).AddBehaviour<CustomerOrderStateSelector>(WeakPoseIndex);
    // The elixir reaction is the happy reaction with another variant: both points sit on it,
    // and each runs only the callback its request left.
    root.AddState("Reaction", ReactionLength)
        .AddBehaviour<CustomerReactionStateSelector>(BeautyReactionIndex, LoveReactionIndex,
                                                     StrongReactionIndex)
        .AddBehaviour<ReactionCallbackEventSender>(SenderMode::AfterDelay, ReactionCallbackFromEnd)
        .AddBehaviour<ElixirCallbackEventSender>(SenderMode::AfterDelay, ReactionCallbackFromEnd);
    // The elixir variants don't apply to a negative reaction, so zeros stand in their place, and
    // there is no elixir callback either.
    root.AddState("NegativeReaction", ReactionLength)
        .AddBehaviour<CustomerNegativeReactionStateSelector>(0, 0, 0)
        .AddBehaviour<ReactionCallbackEventSender>(SenderMode::AfterDelay, ReactionCallbackFromEnd);
    // The sender fires 0.5 seconds into the 0.8 second clip, before the state moves on to Carry. A
    // shorter clip must still leave room for that moment.
    root.AddState("TakeOrder", TakeOrderLength)
        .AddBehaviour<ContainerAnimationCompleteEventSender>(SenderMode::AfterDelay,
                                                             ContainerInHandAt);
    // The end of the carry lets the line walk the customer away, still carrying.
    root.AddState("Carry", CarryLength)
        .AddBehaviour<CarryFinishEventSender>(SenderMode::AfterDelay, CarryLength);
    // No transition names this state as its source, so only the any-state triggers lead out of it:
    // a customer who has taken the order keeps the carrying walk.
    root.AddState("CarryWalk", WalkLength, true);
}

// Wires the flow: triggers can interrupt from any state, the Walk flag switches walking on and
// off, and clips that play once lead on by exit time.
void AddTransitions(Controller::StateMachine& root) {
    using Mode = Controller::ConditionMode;
    using Node = Controller::NodeKind;
    // The idle trigger may re-enter idle: a trigger left pending would cut the next pose short.
    const auto any = [&root](const char* trigger, const char* to, bool toSelf) {
        // One condition per transition, the trigger alone, so it fires from whichever state is
        // current.
        root.AddTransition({.fromKind = Node::AnyState,
                            .to = to,
                            .conditions = {{trigger, Mode::If}},
                            .canTransitionToSelf = toSelf});
    };
    any("IdleTrigger", "Idle", true);
    // Asking for the order again while it is playing doesn't restart the clip, in contrast to the
    // reactions, which may restart on themselves.
    any("OrderTrigger", "Order", false);
    any("ReactionTrigger", "Reaction", true);
    any("NegativeReactionTrigger", "NegativeReaction", true);
    any("CompleteTrigger", "TakeOrder", false);
    // Walking starts only from these two states. If the flag is set during a reaction, the
    // reaction first plays out to Idle and the walk begins from there.
    for (const char* from : {"Idle", "Order"}) {
        root.AddTransition({.from = from, .to = "Walk", .conditions = {{"Walk", Mode::If}}});
    }
    // The way back goes to Idle even when the walk began in Order, so an interrupted order pose
    // isn't resumed.
    root.AddTransition({.from = "Walk", .to = "Idle", .conditions = {{"Walk", Mode::IfNot}}});
    // An exit time of 1 means one full pass of the clip, so these return to Idle without any
    // trigger.
    for (const char* from : {"Order", "Reaction", "NegativeReaction"}) {
        root.AddTransition({.from = from, .to = "Idle", .hasExitTime = true, .exitTime = 1.0f});
    }
    // One CompleteTrigger starts the whole chain: TakeOrder for 0.8 seconds, Carry for 0.6, then
    // CarryWalk, 1.4 seconds after the start at speed 1.
    root.AddTransition({.from = "TakeOrder", .to = "Carry", .hasExitTime = true, .exitTime = 1.0f});
    root.AddTransition({.from = "Carry", .to = "CarryWalk", .hasExitTime = true, .exitTime = 1.0f});
}

// Parameters and states come first, so each name a transition refers to already exists when it is
// added.
void BuildCustomerAnimator(Controller& controller) {
    AddParameters(controller);
    AddStates(controller.rootStateMachine());
    AddTransitions(controller.rootStateMachine());
}

// The shop is built in the items' units, two to a metre: an order box is 1.6 across.
constexpr float ItemUnitsPerMetre = 2.0f;

/// How one customer template looks: its build and the colours of its look groups.
struct CustomerLook {
    // Serves as the end of the template name and as the prefix of the material and texture names,
    // so it has to be unique. FindLook also matches passers by it.
    const char* name;
    CustomerType type;
    float height;  // metres to the top of the head
    float width;   // metres across the shoulders
    Color skin;
    Color top;
    Color bottom;
    // Number of hair variants to build; like beards, a zero gives an empty option list.
    int hairs;
    int beards;
    // Whether the look gets a glasses part at all.
    bool glasses;
};

// Texture variants of each look group; the look picks one of them per customer.
constexpr int SkinTextures = 2;
// With two skins, three tops and two bottoms, each look creates seven textures when its template
// is built.
constexpr int TopTextures = 3;
constexpr int BottomTextures = 2;

// Every customer type has its template, so every group an order asks for can be filled.
constexpr std::size_t CustomerLookCount = 9;

// clang-format off
const std::array<CustomerLook, CustomerLookCount>& CustomerLooks() {
    // A function-local static is built on first use and keeps its address, so registered builders
    // can hold references to its entries. The row count must agree with CustomerLookCount: a
    // surplus row won't compile, while a missing one would leave an empty entry with a null name.
    static const std::array<CustomerLook, CustomerLookCount> looks{{
        // name, type, height, width, skin, top, bottom, hairs, beards, glasses
        {"Boy", CustomerType::Boy, 1.35f, 0.42f,
         {0.96f, 0.80f, 0.69f}, {0.20f, 0.45f, 0.85f}, {0.25f, 0.30f, 0.45f}, 3, 0, false},
        {"Girl", CustomerType::Girl, 1.30f, 0.40f,
         {0.98f, 0.84f, 0.74f}, {0.95f, 0.55f, 0.70f}, {0.30f, 0.35f, 0.60f}, 3, 0, true},
        {"Man", CustomerType::Man, 1.80f, 0.55f,
         {0.93f, 0.76f, 0.64f}, {0.35f, 0.35f, 0.40f}, {0.20f, 0.22f, 0.30f}, 2, 3, true},
        {"Woman", CustomerType::Woman, 1.70f, 0.48f,
         {0.97f, 0.82f, 0.71f}, {0.85f, 0.25f, 0.45f}, {0.15f, 0.15f, 0.20f}, 3, 0, true},
        {"WizardBoy", CustomerType::WizardBoy, 1.40f, 0.42f,
         {0.96f, 0.80f, 0.69f}, {0.25f, 0.20f, 0.60f}, {0.20f, 0.15f, 0.35f}, 2, 0, true},
        {"Vampire", CustomerType::Vampire, 1.85f, 0.50f,
         {0.90f, 0.90f, 0.92f}, {0.10f, 0.08f, 0.10f}, {0.08f, 0.08f, 0.10f}, 2, 0, false},
        {"Witch", CustomerType::Witch, 1.65f, 0.46f,
         {0.72f, 0.86f, 0.62f}, {0.20f, 0.10f, 0.30f}, {0.15f, 0.10f, 0.20f}, 3, 0, false},
        {"ZombieBoy", CustomerType::ZombieBoy, 1.40f, 0.44f,
         {0.55f, 0.70f, 0.50f}, {0.45f, 0.40f, 0.30f}, {0.30f, 0.28f, 0.25f}, 2, 0, false},
        {"ZombieGirl", CustomerType::ZombieGirl, 1.35f, 0.42f,
         {0.58f, 0.72f, 0.55f}, {0.55f, 0.35f, 0.45f}, {0.30f, 0.25f, 0.30f}, 2, 0, false},
    }};
    return looks;
}
// clang-format on

/// The passers behind the shop reuse three builds, without hands: they carry nothing.
constexpr std::array<const char*, 3> PasserLooks{"Man", "Woman", "Girl"};

// Searches by exact name and returns a pointer into the static table, or null when no look has
// that name. The caller must check for null.
const CustomerLook* FindLook(const std::string& name) {
    for (const CustomerLook& look : CustomerLooks()) {
        if (name == look.name) {
            return &look;
        }
    }
    return nullptr;
}

/// One look group's texture variants; its renderers share the first one's material.
CustomerController::Textures Textures(const std::string& group, int count) {
    // Creates 64 by 64 textures named by group and index: "Man/Skin" with a count of 2 gives
    // "Man/Skin0" and "Man/Skin1".
    CustomerController::Textures textures;
    for (int i = 0; i < count; ++i) {
        textures.emplace_back(
            &engine::Assets::Create<engine::Texture2D>(64, 64, group + std::to_string(i)));
    }
    return textures;
}

// Returns the base type, so the results can go straight into the renderer lists of the look
// groups. It is null if the part has no mesh renderer.
engine::Renderer* RendererOf(engine::GameObject& part) {
    return part.GetComponent<engine::MeshRenderer>();
}

// Builds all variants of one feature at the same spot with the same material and returns them in
// index order. They overlap, so the customer is expected to show one of them. A count of zero
// returns an empty list.
std::vector<engine::Ref<engine::GameObject>> Options(engine::GameObject& parent,
                                                     const std::string& kind, int count, Vector3 at,
                                                     Vector3 size, engine::Material& material) {
    std::vector<engine::Ref<engine::GameObject>> options;
    for (int i = 0; i < count; ++i) {
        // Each variant is a little different in size, so the pick shows.
        const float grow = 1.0f + 0.15f * static_cast<float>(i);
        // Width and height grow by 15 percent per step while the depth stays: variant 2 is 1.3
        // times as wide and high as variant 0.
        options.emplace_back(&detail::BoxPart(parent, kind + std::to_string(i), at,
                                              {size.x * grow, size.y * grow, size.z}, material));
    }
    return options;
}

/// Body, head and face parts under the model, and the look groups that re-texture them.
void BuildBody(CustomerController& customer, engine::GameObject& model, const CustomerLook& look) {
    // The prefix keeps the materials and textures of one look apart from those of another.
    const std::string prefix = std::string(look.name) + "/";
    // The body boxes are fractions of this height. For Man, 1.80 * 2 = 3.6 units: the legs fill 0
    // to 1.8, the torso about 1.69 to 2.77 and the head about 2.81 to 3.53. Moving one fraction
    // means checking its neighbours, or gaps appear.
    const float h = look.height * ItemUnitsPerMetre;
    const float w = look.width * ItemUnitsPerMetre;
    engine::Material& skin = detail::ColoredMaterial(prefix + "Skin", look.skin);
    engine::Material& top = detail::ColoredMaterial(prefix + "Top", look.top);
    engine::Material& bottom = detail::ColoredMaterial(prefix + "Bottom", look.bottom);
    engine::Material& hair = detail::ColoredMaterial(prefix + "Hair", {0.25f, 0.17f, 0.10f});

    engine::GameObject& legs = detail::BoxPart(model, "Legs", {0.0f, h * 0.25f, 0.0f},
                                               {w * 0.8f, h * 0.5f, w * 0.5f}, bottom);
    engine::GameObject& torso =
        detail::BoxPart(model, "Torso", {0.0f, h * 0.62f, 0.0f}, {w, h * 0.3f, w * 0.55f}, top);
    engine::GameObject& head = detail::BoxPart(model, "Head", {0.0f, h * 0.88f, 0.0f},
                                               {w * 0.6f, h * 0.2f, w * 0.6f}, skin);
    // Built for passers too. The left hand is only an attachment point and comes from BuildHands.
    engine::GameObject& rightPalm =
        detail::BoxPart(model, "RightPalm", {w * 0.6f, h * 0.5f, 0.0f}, {0.2f, 0.2f, 0.2f}, skin);
    // Head and palm form one group, so a change of skin texture reaches both and they can't end up
    // with different skins.
    customer.SetSkins({RendererOf(head), RendererOf(rightPalm)},
                      Textures(prefix + "Skin", SkinTextures));
    customer.SetTopClothes({RendererOf(torso)}, Textures(prefix + "Top", TopTextures));
    customer.SetBottomClothes({RendererOf(legs)}, Textures(prefix + "Bottom", BottomTextures));

    // Parent of the brows, noses, beards and glasses, so they all follow the head. Their offsets
    // don't use h or w and are the same for each look.
    engine::GameObject& face = detail::Child(head, "Face", {0.0f, 0.0f, 0.5f});
    customer.SetEyeBrows(
        Options(face, "EyeBrows", 2, {0.0f, 0.25f, 0.0f}, {0.6f, 0.06f, 0.05f}, hair));
    customer.SetNoses(Options(face, "Nose", 2, {0.0f, 0.0f, 0.05f}, {0.12f, 0.15f, 0.1f}, skin));
    customer.SetHairs(
        Options(head, "Hair", look.hairs, {0.0f, 0.55f, 0.0f}, {1.05f, 0.2f, 1.05f}, hair));
    // Only Man has beard variants in the table; the other looks pass an empty list here.
    customer.SetBeards(
        Options(face, "Beard", look.beards, {0.0f, -0.35f, 0.02f}, {0.7f, 0.25f, 0.05f}, hair));
    // Without glasses the setter isn't called and no material is made, so the customer keeps no
    // glasses part.
    if (look.glasses) {
        engine::Material& frame = detail::ColoredMaterial(prefix + "Glasses", {0.1f, 0.1f, 0.1f});
        customer.SetEyeGlasses(
            &detail::BoxPart(face, "Glasses", {0.0f, 0.12f, 0.06f}, {0.8f, 0.12f, 0.04f}, frame));
    }
}

/// The left hand that carries the order, and the anchors the handed container snaps to.
void BuildHands(CustomerController& customer, engine::GameObject& model, const CustomerLook& look) {
    // Same conversion to item units as in BuildBody; the two must agree or the hand and anchors
    // would drift from the body.
    const float h = look.height * ItemUnitsPerMetre;
    const float w = look.width * ItemUnitsPerMetre;
    // Mirrors the right palm: the same height, at -0.6 of the width instead of +0.6.
    engine::GameObject& leftHand = detail::Child(model, "LeftHand", {-w * 0.6f, h * 0.5f, 0.0f});
    customer.SetLeftHandBone(&leftHand.transform());

    // Held in front of the chest until the carry moves them into the left hand.
    engine::GameObject& anchorsObject =
        detail::Child(model, "ContainersAnchors", {0.0f, h * 0.4f, w * 0.5f});
    HandedContainersAnchors& anchors = anchorsObject.AddComponent<HandedContainersAnchors>();
    // Each kind of container has its own offset from the common parent, so moving the parent moves
    // them all. The box sits farthest forward: 0.8 is half the 1.6 an order box measures across.
    anchors.SetBox(&detail::Child(anchorsObject, "Box", {0.0f, 0.0f, 0.8f}).transform());
    anchors.SetBurger(&detail::Child(anchorsObject, "Burger", {0.0f, 0.1f, 0.5f}).transform());
    anchors.SetJuice(&detail::Child(anchorsObject, "Juice", {0.3f, 0.1f, 0.3f}).transform());
    anchors.SetCandy(&detail::Child(anchorsObject, "Candy", {0.2f, 0.2f, 0.3f}).transform());
    // Handed over after the four anchors are set, so the customer receives a complete set.
    customer.SetContainerAnchors(&anchors);
}

// Makes an effect that stays silent until it is played and then releases one burst. Without
// looping, wake-up play or a steady rate, the burst count is the whole number of particles per
// play.
PlexaTools::Vfx& Effect(engine::GameObject& parent, const char* name, Vector3 at, int burst) {
    engine::GameObject& object = detail::Child(parent, name, at);
    engine::ParticleSystem& particles = object.AddComponent<engine::ParticleSystem>();
    particles.main().loop = false;
    particles.main().playOnAwake = false;
    particles.main().duration = 0.5f;
    // Particles live 0.6 seconds at speed 2, so they travel about 1.2 units from where they start
    // in the 0.3 sphere.
    particles.main().startLifetime = 0.6f;
    particles.main().startSpeed = 2.0f;
    particles.main().startSize = 0.15f;
    particles.emission().rateOverTime = 0.0f;
    particles.emission().bursts = {{.time = 0.0f, .count = burst}};
    particles.shape().type = engine::ParticleSystem::ShapeType::Sphere;
    particles.shape().radius = 0.3f;
    PlexaTools::Vfx& vfx = object.AddComponent<PlexaTools::Vfx>();
    vfx.Reset();
    return vfx;
}

// Builds one template on the given root. Passers come in with withHands false and so have no
// container anchors, no effects and no elixir module; code handling them must not count on those.
void BuildCustomer(engine::GameObject& root, const CustomerLook& look, bool withHands) {
    CustomerController& customer = root.AddComponent<CustomerController>();
    customer.SetCustomerType(look.type);
    // One clip of each kind; the elixir reactions pick their own variants.
    customer.SetVariations(1, 1, 1, 1);
    engine::GameObject& model = detail::Child(root, "Model");
    // The controller is looked up by path when the template is built, so RegisterCustomersContent
    // has to have registered it by then.
    customer.SetAnimator(&model.AddComponent<engine::Animator>(
        engine::Resources::Load<engine::AnimatorController>(CustomerAnimatorPath)));
    BuildBody(customer, model, look);
    if (withHands) {
        BuildHands(customer, model, look);
        // A small burst of 12 at the root; the transformation uses 40 particles at half the body
        // height, which for Man is 1.80 * 2 * 0.5 = 1.8 units up.
        customer.SetGrabContainerFx(&Effect(root, "GrabContainerFx", {}, 12));
        customer.SetTransformationFx(&Effect(
            root, "TransformationFx", {0.0f, look.height * ItemUnitsPerMetre * 0.5f, 0.0f}, 40));
        // A beauty potion turns every customer into a girl, and a girl into a woman.
        root.AddComponent<CustomerElixirModule>().SetBeautyCustomerType(
            look.type == CustomerType::Girl ? CustomerType::Woman : CustomerType::Girl);
    }
}

}  // namespace

// Entry i names look i of CustomerLooks, and registration relies on that pairing. The list is
// built once on the first call, and the returned reference stays valid afterwards.
const std::vector<std::string>& CustomerTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const CustomerLook& look : CustomerLooks()) {
            all.push_back(std::string("Customers/") + look.name);
        }
        return all;
    }();
    return names;
}

// Follows the order of PasserLooks. The separate prefix lets "Passers/Man" and "Customers/Man"
// exist side by side although both use the same look.
const std::vector<std::string>& PasserTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const char* look : PasserLooks) {
            all.push_back(std::string("Passers/") + look);
        }
        return all;
    }();
    return names;
}

// Registers the animator and then both sets of templates. Nothing is built here, so the order
// among the registrations matters less than finishing them before the first load.
void RegisterCustomersContent() {
    engine::AnimatorControllerRegistry::Register(CustomerAnimatorPath, &BuildCustomerAnimator);
    for (std::size_t i = 0; i < CustomerLookCount; ++i) {
        // Refers to an entry of the static table, so capturing it by reference outlives the loop.
        const CustomerLook& look = CustomerLooks()[i];
        engine::TemplateRegistry::Register(
            CustomerTemplateNames()[i],
            [&look](engine::GameObject& root) { BuildCustomer(root, look, true); });
    }
    for (std::size_t i = 0; i < PasserLooks.size(); ++i) {
        // This pointer is a local of the loop body, so the lambda below copies it; a reference to
        // it would dangle after the iteration.
        const CustomerLook* look = FindLook(PasserLooks[i]);
        engine::TemplateRegistry::Register(PasserTemplateNames()[i],
                                           [look](engine::GameObject& root) {
                                               // A passer name without a matching look would still
                                               // be registered, but its template would add nothing
                                               // to the root.
                                               if (look != nullptr) {
                                                   BuildCustomer(root, *look, false);
                                               }
                                           });
    }
}

// Collects the customer component of each passer template in the order of the names. Names that
// don't load are skipped, so the result can be shorter than the name list and its indices need not
// match it.
std::vector<engine::Ref<CustomerController>> LoadPasserTemplates() {
    std::vector<engine::Ref<CustomerController>> templates;
    for (const std::string& name : PasserTemplateNames()) {
        if (engine::GameObject* object = engine::Resources::Load<engine::GameObject>(name)) {
            templates.emplace_back(object->GetComponent<CustomerController>());
        }
    }
    return templates;
}

}  // namespace content
