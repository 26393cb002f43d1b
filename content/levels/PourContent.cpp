/*
 * Builds the small goods and the pourable bottles from their look rows, adding collider, mesh,
 * body and item to the given root. A bottle also gets a spout, a particle stream and the settings
 * of its simulated liquid, all handed to the FluidBottleModule its caller has already added.
 * Renderer settings are shared by resource path, while each bottle gets a stream and a liquid
 * blueprint of its own.
 */
#include "content/levels/PourContent.h"

#include "content/items/ContentShapes.h"

#include "game/items/Item.h"
#include "game/levels/fluids/FluidBottleModule.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidEmitterBlueprint.h"
#include "engine/fluid/FluidRendererSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

#include <memory>

namespace content {

namespace {

using engine::Vector3;

// Collider, mesh and spout position all derive from this, so they stay matched when it changes.
constexpr Vector3 BottleSize{0.4f, 1.0f, 0.4f};
// Tipped over the box while pouring, spout down.
constexpr Vector3 PourEuler{0.0f, 0.0f, 120.0f};
constexpr int StreamCapacity = 300;
constexpr int LiquidCapacity = 400;
constexpr float LiquidRadius = 0.05f;
// Below the table top: what falls off the table dies.
constexpr float DestroyHeight = 6.0f;

// Finds the settings at this path or registers a default set there. The first bottle to name a
// path creates the object, and later ones get the same one.
engine::FluidRendererSettings& RendererSettings(const std::string& path) {
    if (auto* found = engine::Resources::Load<engine::FluidRendererSettings>(path)) {
        return *found;
    }
    return engine::Resources::Register(path, std::make_unique<engine::FluidRendererSettings>());
}

// Prepares a stream that emits nothing by itself: it doesn't play on awake, emission is off and
// the rate is zero. The module that receives it has to drive it.
engine::ParticleSystem& BuildStream(engine::GameObject& root, engine::Color colour) {
    engine::GameObject& object = TemplateChild(root, "Stream", Vector3::zero());
    engine::ParticleSystem& stream = object.AddComponent<engine::ParticleSystem>();
    auto& main = stream.main();
    main.loop = false;
    main.playOnAwake = false;
    // Long enough for landed drops to stay for up to a minute instead of vanishing in mid-level.
    main.startLifetime = 60.0f;
    main.startSpeed = 0.5f;
    main.startSize = 0.08f;
    main.startColor = colour;
    main.maxParticles = StreamCapacity;
    main.gravityModifier = 1.0f;
    // In world space, drops already released keep their own path when the bottle moves or tilts.
    main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    stream.emission().enabled = false;
    stream.emission().rateOverTime = 0.0f;
    stream.shape().angle = 5.0f;
    stream.shape().radius = 0.02f;
    stream.collision().bounce = 0.0f;
    stream.collision().dampen = 0.8f;
    return stream;
}

}  // namespace

// Returns the item so that a caller can configure it further.
Item& BuildGood(engine::GameObject& root, const GoodLook& look) {
    if (look.isBox) {
        root.AddComponent<engine::BoxCollider>(Vector3::zero(), look.size);
        Dress(root, MakeBoxMesh(look.shownName, look.size), look.colour);
    } else {
        // Only x is used for a sphere, as the radius: a size of {0.3, 0, 0} gives a ball 0.6
        // across.
        root.AddComponent<engine::SphereCollider>(Vector3::zero(), look.size.x);
        Dress(root, MakeSphereMesh(look.shownName, look.size.x), look.colour);
    }
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    body.SetDrag(0.5f);
    body.SetAngularDrag(0.5f);
    Item& item = root.AddComponent<Item>();
    item.SetIdText(look.id);
    item.SetItemName(look.shownName);
    item.SetRigidbody(&body);
    // Looked up after Dress, which gives the object its mesh renderer.
    item.SetRenderer(root.GetComponent<engine::MeshRenderer>());
    return item;
}

void BuildBottle(engine::GameObject& root, const BottleLook& look, FluidBottleModule& bottle) {
    root.AddComponent<engine::BoxCollider>(Vector3::zero(), BottleSize);
    Dress(root, MakeBoxMesh(look.shownName, BottleSize), look.colour);
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    // Code places and tips the bottle, so gravity and collisions must not move it.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    Item& item = root.AddComponent<Item>();
    item.SetIdText(look.id);
    item.SetItemName(look.shownName);
    item.SetRigidbody(&body);
    item.SetRenderer(root.GetComponent<engine::MeshRenderer>());

    // Sits at the top centre of the upright bottle, 0.5 above its middle. Tipped by 120 degrees
    // about z it lands at about (-0.43, -0.25), below the middle, so the liquid leaves downwards.
    engine::GameObject& spout = TemplateChild(root, "Spout", {0.0f, BottleSize.y * 0.5f, 0.0f});
    bottle.SetEmitterAnchor(engine::Ref<engine::Transform>(&spout.transform()));
    bottle.SetDragRotation(PourEuler);
    bottle.SetParticleSource(&BuildStream(root, look.colour));
    bottle.SetDestroyYLevel(DestroyHeight);
    // A new blueprint for each bottle built, unlike the renderer settings on the next line.
    bottle.SetFluidBlueprint(
        &engine::Assets::Create<engine::FluidEmitterBlueprint>(LiquidCapacity, LiquidRadius));
    bottle.SetRendererData(&RendererSettings(look.rendererSettings));
    bottle.SetFluidColor(look.colour);
}

}  // namespace content
