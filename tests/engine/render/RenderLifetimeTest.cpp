/*
 * Checks that a Ref to a render component or asset reads null once its target is destroyed,
 * instead of dangling. Tables of small factory functions let one loop cover many unrelated types
 * through their common base. Components take the deferred Destroy and must read null even before
 * the next step, while assets take DestroyImmediate. The last test joins both: destroying a game
 * object also ends the material and mesh copies that its components own.
 */
#include "engine/render/Camera.h"
#include "engine/render/CustomRenderTexture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

class RenderLifetimeTest : public test::EngineFixture {};

TEST_F(RenderLifetimeTest, EveryComponentReadsNullRightAfterDestroy) {
    // Each factory returns the base type, so adding a component type to the check takes just one
    // more row.
    struct Case {
        const char* name;
        std::function<Component&(GameObject&)> add;
    };
    const Case cases[] = {
        {"Camera", [](GameObject& go) -> Component& { return go.AddComponent<Camera>(); }},
        {"MeshFilter", [](GameObject& go) -> Component& { return go.AddComponent<MeshFilter>(); }},
        {"MeshRenderer",
         [](GameObject& go) -> Component& { return go.AddComponent<MeshRenderer>(); }},
        {"SkinnedMeshRenderer",
         [](GameObject& go) -> Component& { return go.AddComponent<SkinnedMeshRenderer>(); }},
        {"LineRenderer",
         [](GameObject& go) -> Component& { return go.AddComponent<LineRenderer>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<GameObject> go = GameObject::Create(c.name);
        const Ref<Component> component(c.add(*go));
        Destroy(component);
        EXPECT_EQ(component.get(), nullptr);
        // Destroying a component must not take its game object along.
        EXPECT_NE(go.get(), nullptr);
        // The step lets the engine finish the deferred destruction; the Ref has to stay null
        // through it.
        Engine::Step(0.02);
        EXPECT_EQ(component.get(), nullptr);
    }
}

TEST_F(RenderLifetimeTest, EveryAssetReadsNullAfterDestroyImmediate) {
    // Find returns null for an unregistered name, and the Shader row dereferences its result, so
    // the registration has to come first.
    Shader::Register({"Test/Plain", {}, {}});
    struct Case {
        const char* name;
        std::function<Object&()> make;
    };
    // Some rows create a new asset, while others fetch one that the engine shares or pools: the
    // shader, the white texture and the temporary. Destroying those behind the engine's back is
    // the harder case, because a stale pointer could remain in its registry or pool.
    const Case cases[] = {
        {"Mesh", []() -> Object& { return Assets::Create<Mesh>(); }},
        {"Material", []() -> Object& { return Assets::Create<Material>(nullptr); }},
        {"Shader", []() -> Object& { return *Shader::Find("Test/Plain"); }},
        {"Texture2D", []() -> Object& { return Assets::Create<Texture2D>(2, 2); }},
        {"white texture", []() -> Object& { return Texture2D::whiteTexture(); }},
        {"Sprite",
         []() -> Object& {
             // A null texture is enough, since the test needs the sprite object and no image.
             return Sprite::Create(nullptr, {0.0f, 0.0f, 1.0f, 1.0f});
         }},
        {"RenderTexture", []() -> Object& { return Assets::Create<RenderTexture>(4, 4); }},
        {"temporary RenderTexture", []() -> Object& { return *RenderTexture::GetTemporary(4, 4); }},
        {"CustomRenderTexture",
         []() -> Object& { return Assets::Create<CustomRenderTexture>(4, 4); }},
        {"ShaderVariantCollection",
         []() -> Object& { return Assets::Create<ShaderVariantCollection>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<Object> asset(c.make());
        // Without this check, a factory that failed to make its asset would pass the null test
        // below.
        ASSERT_NE(asset.get(), nullptr);
        DestroyImmediate(asset.get());
        EXPECT_EQ(asset.get(), nullptr);
    }
    // Pools and shared instances make fresh ones after their asset is gone.
    EXPECT_EQ(Texture2D::whiteTexture().width(), 4);
    EXPECT_NE(RenderTexture::GetTemporary(4, 4), nullptr);
    // The registration is separate from the shader object, so Find can build a new one from it.
    EXPECT_NE(Shader::Find("Test/Plain"), nullptr);
    // Registrations outlive the engine, so this one would otherwise still be there for later
    // tests.
    Shader::ClearRegistry();
}

TEST_F(RenderLifetimeTest, RendererOwnedAssetsDieWithTheirObject) {
    const Ref<GameObject> go = GameObject::Create("Crate");
    Material& shared = Assets::Create<Material>(nullptr);
    MeshRenderer& renderer = go->AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(&shared);
    // The call to material() is what creates the owned copy; reading sharedMaterial() would leave
    // the renderer with nothing of its own.
    const Ref<Material> ownMaterial(renderer.material());
    // This filter has no shared mesh, so mesh() creates an empty one that it owns.
    const Ref<Mesh> ownMesh(go->AddComponent<MeshFilter>().mesh());
    Destroy(go);
    Engine::Step(0.02);
    EXPECT_EQ(ownMaterial.get(), nullptr);
    EXPECT_EQ(ownMesh.get(), nullptr);
    // The source material was only lent to the renderer, so it must still be alive.
    EXPECT_NE(Ref<Material>(shared).get(), nullptr);
}

}  // namespace
}  // namespace engine
