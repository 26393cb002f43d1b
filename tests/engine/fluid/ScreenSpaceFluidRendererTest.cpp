/*
 * Checks how screen-space surfaces on a camera gather particles from the bottles' renderers.
 * Bottle fills an emitter and gives it a particle renderer, and Surface adds a new surface
 * component to the camera over a list of such renderers. CollectParticles then joins the listed
 * bottles' particles in list order. Surfaces refer to the renderers without owning them, so either
 * side can be destroyed without taking the other along.
 */
#include "engine/fluid/ScreenSpaceFluidRenderer.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/render/Camera.h"
#include "tests/engine/fluid/FluidTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;

/// Bottles of still liquid and a camera to draw them for.
class ScreenSpaceFluidRendererTest : public test::FluidFixture {
protected:
    void SetUp() override {
        FluidFixture::SetUp();
        // No gravity, so the bottles' liquid does not fall away and its positions stay close to
        // the emitter.
        Configure({0.0f, 0.0f, 0.0f}, 0.0f);
        camera = GameObject::Create("camera");
        camera->AddComponent<Camera>();
    }

    // A bottle's emitter holding `count` particles, with a renderer that does not draw itself.
    FluidParticleRenderer& Bottle(const std::string& name, Vector3 at, int count, Color color) {
        FluidEmitter& emitter = AddEmitter(name, at, count);
        for (int i = 0; i < count; ++i) {
            // Not ASSERT_TRUE, which can only be used in functions returning void.
            EXPECT_TRUE(emitter.EmitParticle(0.0f, 0.02f));
        }
        auto& renderer = emitter.gameObject().AddComponent<FluidParticleRenderer>();
        renderer.SetRender(false);
        renderer.SetRadiusScale(1.5f);
        renderer.SetColor(color);
        return renderer;
    }

    // Each call adds one more component to the same camera, so two calls give two separate
    // surfaces.
    ScreenSpaceFluidRenderer& Surface(FluidRendererSettings& settings,
                                      const std::vector<FluidParticleRenderer*>& renderers) {
        auto& surface = camera->AddComponent<ScreenSpaceFluidRenderer>();
        surface.SetSettings(&settings);
        surface.SetParticleRenderers(renderers);
        return surface;
    }

    Ref<GameObject> camera;
};

TEST_F(ScreenSpaceFluidRendererTest, AppendedBottlesShareOneSurface) {
    auto& settings = Assets::Create<FluidRendererSettings>();
    FluidParticleRenderer& cola = Bottle("cola", {0.0f, 0.0f, 0.0f}, 2, Color::red());
    FluidParticleRenderer& milk = Bottle("milk", {3.0f, 0.0f, 0.0f}, 3, Color::white());

    ScreenSpaceFluidRenderer& shared = Surface(settings, {&cola});
    shared.AddParticleRenderer(milk);
    EXPECT_EQ(camera->GetComponents<ScreenSpaceFluidRenderer>().size(), 1u);
    EXPECT_EQ(shared.particleRenderers(), (std::vector<FluidParticleRenderer*>{&cola, &milk}));

    const std::vector<FluidRenderParticle> drawn = shared.CollectParticles();
    ASSERT_EQ(drawn.size(), 5u);
    // The renderer's scale is already applied: 0.05 * 1.5 = 0.075.
    EXPECT_FLOAT_EQ(drawn[0].radius, Radius * 1.5f);
    EXPECT_EQ(drawn[0].color, Color::red());
    // Index 4 is the last of milk's three, after cola's two. The wide tolerance allows for
    // particles not being exactly at the emitter.
    EXPECT_TRUE(Near(drawn[4].position, {3.0f, 0.0f, 0.0f}, 0.2f));

    // A bottle that goes drops out of the list.
    Destroy(&milk.gameObject());
    EXPECT_EQ(shared.particleRenderers(), (std::vector<FluidParticleRenderer*>{&cola}));
    EXPECT_EQ(shared.CollectParticles().size(), 2u);
}

TEST_F(ScreenSpaceFluidRendererTest, SeparateBottlesKeepTheirOwnSurfaces) {
    auto& settings = Assets::Create<FluidRendererSettings>();
    FluidParticleRenderer& ketchup = Bottle("ketchup", {0.0f, 0.0f, 0.0f}, 2, Color::red());
    FluidParticleRenderer& mustard = Bottle("mustard", {3.0f, 0.0f, 0.0f}, 1, Color::yellow());
    ScreenSpaceFluidRenderer& first = Surface(settings, {&ketchup});
    ScreenSpaceFluidRenderer& second = Surface(settings, {&mustard});
    EXPECT_EQ(first.settings(), second.settings());
    EXPECT_EQ(first.CollectParticles().size(), 2u);
    EXPECT_EQ(second.CollectParticles().size(), 1u);
    EXPECT_EQ(second.CollectParticles()[0].color, Color::yellow());

    // Clearing a camera's surfaces destroys them and leaves the bottles' renderers.
    const Ref<ScreenSpaceFluidRenderer> kept(first);
    Destroy(&first);
    Destroy(&second);
    EXPECT_FALSE(kept);
    Engine::Step(Step);
    EXPECT_TRUE(camera->GetComponents<ScreenSpaceFluidRenderer>().empty());
    // Destroying the surface leaves the bottle's liquid alive too.
    EXPECT_EQ(ketchup.emitter()->activeParticleCount(), 2);
}

TEST_F(ScreenSpaceFluidRendererTest, WarnsOnceWithoutACamera) {
    Ref<GameObject> bare = GameObject::Create("no camera");
    LogCapture log;
    auto& surface = bare->AddComponent<ScreenSpaceFluidRenderer>();
    // Switching it off and on again must not repeat the warning, so the count stays 1. The text
    // names the object that lacks a camera.
    surface.SetEnabled(false);
    surface.SetEnabled(true);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no camera"));
}

}  // namespace
}  // namespace engine
