/*
 * Covers the material slots, settings and world bounds of renderers. Reading material() or
 * materials() replaces a shared material in its slot with a private copy, once, and the
 * sharedMaterial getters then return that copy too. The renderer owns such copies: they end with
 * it and are copied again for a clone, while shared materials are passed on untouched. World
 * bounds come from the mesh's local bounds, moved by the renderer's own transform or, for a
 * skinned mesh, by its root bone.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using test::Near;

class RendererTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shared = &Assets::Create<Material>(nullptr);
        shared->SetName("Wood");
        // A known starting colour lets a test see whether a change to a copy leaks back into this
        // material.
        shared->SetColor(Color::white());
        other = &Assets::Create<Material>(nullptr);
        other->SetName("Metal");
    }

    // The material goes in through SetSharedMaterial, so the renderer starts out owning no copy.
    MeshRenderer& MakeRenderer(const char* name = "Crate") {
        MeshRenderer& renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(shared);
        return renderer;
    }

    Material* shared = nullptr;
    Material* other = nullptr;
};

TEST_F(RendererTest, MaterialCopiesOnceAndKeepsTheCopy) {
    MeshRenderer& renderer = MakeRenderer();
    Material* own = renderer.material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer.material(), own);
    EXPECT_EQ(renderer.sharedMaterial(), own);
    // Owns tells a private copy from a shared material, which the getters cannot do as both sit in
    // the same slot.
    EXPECT_TRUE(renderer.Owns(own));
    EXPECT_EQ(own->name(), "Wood (Instance)");

    own->SetColor(Color::red());
    EXPECT_EQ(shared->color(), Color::white());
}

TEST_F(RendererTest, MaterialsCopyEverySlotOnce) {
    MeshRenderer& renderer = MakeRenderer();
    renderer.SetSharedMaterials({shared, other});
    const std::vector<Material*> first = renderer.materials();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], shared);
    EXPECT_NE(first[1], other);
    // The second call must give the same pointers; copying anew on each read would lose edits and
    // pile up materials.
    EXPECT_EQ(renderer.materials(), first);
    EXPECT_EQ(renderer.material(), first[0]);
    EXPECT_EQ(renderer.sharedMaterials(), first);
}

// A renderer without materials must not invent one: the single getter gives null and the list is
// empty.
TEST_F(RendererTest, NoMaterialGivesNullAndNoCopy) {
    MeshRenderer& renderer = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.material(), nullptr);
    EXPECT_TRUE(renderer.materials().empty());
}

TEST_F(RendererTest, OwnCopyDiesWithTheRenderer) {
    MeshRenderer& renderer = MakeRenderer();
    const Ref<Material> own(renderer.material());
    // Just the component is destroyed here and not its game object, so the copy is tied to the
    // renderer itself.
    Destroy(&renderer);
    Engine::Step(0.02);
    EXPECT_EQ(own.get(), nullptr);
    EXPECT_NE(Ref<Material>(shared).get(), nullptr);
}

TEST_F(RendererTest, OwnCopyOutlivesAReassignment) {
    MeshRenderer& renderer = MakeRenderer();
    const Ref<Material> own(renderer.material());
    // Putting another material in the slot does not destroy the earlier copy, so code still
    // holding a pointer to it stays valid.
    renderer.SetSharedMaterial(other);
    EXPECT_NE(own.get(), nullptr);
    // Back on a shared material, the next access copies again.
    Material* second = renderer.material();
    EXPECT_NE(second, own.get());
    EXPECT_EQ(second->name(), "Metal (Instance)");
}

TEST_F(RendererTest, CloneOwnsCopiesOfOwnMaterialsAndSharesTheRest) {
    MeshRenderer& renderer = MakeRenderer();
    renderer.SetSharedMaterials({shared, other});
    // material() copies slot 0 alone, so the renderer now holds one owned and one shared material
    // for the clone to tell apart.
    Material* own = renderer.material();
    own->SetFloat("_Glow", 4.0f);
    renderer.SetSortingOrder(7);

    MeshRenderer* copy = Instantiate(renderer);
    ASSERT_NE(copy, nullptr);
    const std::vector<Material*> slots = copy->sharedMaterials();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_NE(slots[0], own);
    EXPECT_TRUE(copy->Owns(slots[0]));
    // The value was set on the copy and never on the shared material, so the clone must have
    // copied from the renderer's own one.
    EXPECT_FLOAT_EQ(slots[0]->GetFloat("_Glow"), 4.0f);
    EXPECT_EQ(slots[1], other);
    EXPECT_EQ(copy->sortingOrder(), 7);
}

TEST_F(RendererTest, SettingsHaveTheirDefaults) {
    MeshRenderer& renderer = MakeRenderer();
    EXPECT_TRUE(renderer.enabled());
    EXPECT_EQ(renderer.shadowCasting(), ShadowCastingMode::On);
    EXPECT_TRUE(renderer.receiveShadows());
    EXPECT_EQ(renderer.sortingLayerID(), 0);
    // Turning the renderer off is enough to make it report itself as not visible.
    renderer.SetEnabled(false);
    EXPECT_FALSE(renderer.isVisible());
}

TEST_F(RendererTest, MeshRendererBoundsAreTheMeshBoundsInWorldSpace) {
    MeshRenderer& renderer = MakeRenderer();
    Mesh& mesh = Assets::Create<Mesh>();
    mesh.SetVertices({{-1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.5f}});
    mesh.RecalculateBounds();
    // The renderer has no mesh of its own and finds it through the filter on the same game object.
    renderer.gameObject().AddComponent<MeshFilter>(&mesh);
    renderer.transform().SetPosition({10.0f, 0.0f, 0.0f});
    renderer.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    renderer.transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Local z runs from 0 to 0.5 and ends up on world x, where the position moves it to 10..10.5.
    // Height stays 0..2, as neither the scale nor the turn affects y.
    const Bounds bounds = renderer.bounds();
    // Scaled x to -2..2, then turned so local x runs along world -z and local z along world x.
    EXPECT_TRUE(Near(bounds.min(), {10.0f, 0.0f, -2.0f}));
    EXPECT_TRUE(Near(bounds.max(), {10.5f, 2.0f, 2.0f}));
}

TEST_F(RendererTest, SkinnedBoundsFollowTheRootBone) {
    SkinnedMeshRenderer& skinned = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
    Mesh& mesh = Assets::Create<Mesh>();
    mesh.SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}});
    mesh.RecalculateBounds();
    skinned.SetSharedMesh(&mesh);
    // With nothing else set, the local bounds are taken from the mesh.
    EXPECT_EQ(skinned.localBounds(), mesh.bounds());

    const Ref<GameObject> hips = GameObject::Create("Hips");
    hips->transform().SetPosition({0.0f, 3.0f, 0.0f});
    // The skinned object itself has not moved, so the lift of 3 in the lowest corner can come only
    // from the root bone.
    skinned.SetRootBone(&hips->transform());
    EXPECT_TRUE(Near(skinned.bounds().min(), {0.0f, 3.0f, 0.0f}));

    Mesh& baked = Assets::Create<Mesh>();
    // Baking writes into a mesh supplied by the caller. The vertices come out unchanged, so the
    // root bone's offset is not baked in.
    skinned.BakeMesh(baked);
    EXPECT_EQ(baked.vertices(), mesh.vertices());
}

}  // namespace
}  // namespace engine
