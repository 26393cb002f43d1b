/*
 * Checks three ways an item can break: the plain action, swapping the item for a template of loose
 * pieces, and splitting its mesh into triangles. Each test builds an item, adds one action,
 * triggers it through DoThing or Break, then counts what is left in the scene. Break returns
 * whether this call broke the item, and isBroken keeps that result so that later calls do nothing.
 * The blast test scripts the random draws before breaking and works out the expected velocities
 * before stepping, since the step moves the bodies.
 */
#include "game/items/BreakBaseAction.h"
#include "game/items/BreakPiecesAction.h"
#include "game/items/BreakTrianglesAction.h"

#include "tests/game/items/MechanismTestKit.h"
#include "tests/libs/RandomScript.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::test::Near;

class BreakBaseActionTest : public vendel::mechanisms_test::MechanismFixture {
protected:
    // A broken vase: two loose shards, 1 unit either side of its origin along X.
    static GameObject& BrokenVaseTemplate() {
        // The template is held by reference only, so a new one is made for each call and must be
        // used before the engine is shut down.
        GameObject& broken = *GameObject::CreateTemplate("BrokenVase").get();
        // The shard at -1 is added first. The order matters to the blast test, which matches the
        // first three random draws and the first expected velocity to this shard.
        for (const float x : {-1.0f, 1.0f}) {
            GameObject& shard = *GameObject::CreateTemplate("Shard").get();
            shard.transform().SetParent(&broken.transform(), false);
            shard.transform().SetLocalPosition({x, 0.0f, 0.0f});
            shard.AddComponent<engine::SphereCollider>(Vector3::zero(), 0.2f);
            // Without gravity, the velocity after a step comes from the explosion alone.
            shard.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        }
        return broken;
    }

    // Gives the item a mesh of two triangles with one material, for the triangle split.
    static void GiveMesh(Item& item) {
        engine::Mesh& mesh = engine::Assets::Create<engine::Mesh>("Plate");
        // The four corners form a 1 x 1 plate in the XZ plane. The triangles 0-1-2 and 1-3-2 share
        // the edge from corner 1 to corner 2, so a split gives exactly two pieces.
        mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
        mesh.SetTriangles({0, 1, 2, 1, 3, 2}, 0);
        mesh.RecalculateNormals();
        item.gameObject().AddComponent<engine::MeshFilter>(&mesh);
        item.MeshRenderer()->SetSharedMaterial(&engine::Assets::Create<engine::Material>(nullptr));
    }

    // Counts root objects of the active scene whose name starts with the prefix; rfind with
    // position 0 matches only at the start. Objects already marked destroyed are skipped even if
    // the scene still lists them.
    static std::size_t RootsNamed(const std::string& prefix) {
        std::size_t count = 0;
        for (const GameObject* root : engine::Scenes::active().RootObjects()) {
            if (!root->IsDestroyed() && root->name().rfind(prefix, 0) == 0) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(BreakBaseActionTest, OnlyTheFirstBreakBreaks) {
    struct Case {
        const char* name;
        std::function<BreakBaseAction&(Item&)> add;
        // What breaking leaves behind: broken copies, or triangle pieces.
        std::function<std::size_t(Item&)> remains;
        // Expected count after the first break, and still after further attempts.
        std::size_t brokenRemains;
    };
    const Case cases[] = {
        {"plain",
         [](Item& item) -> BreakBaseAction& {
             return item.gameObject().AddComponent<BreakBaseAction>();
         },
         [](Item&) { return std::size_t{0}; }, 0},
        {"pieces",
         [](Item& item) -> BreakBaseAction& {
             auto& action = item.gameObject().AddComponent<BreakPiecesAction>();
             action.SetBrokenTemplate(&BrokenVaseTemplate());
             return action;
         },
         [](Item& item) {
             // The broken item stays under the shelf, so it is subtracted: 1 - 1 = 0 before the
             // break, 2 - 1 = 1 after it.
             return static_cast<std::size_t>(item.transform().parent()->childCount() - 1);
         },
         1},
        {"triangles",
         [](Item& item) -> BreakBaseAction& {
             GiveMesh(item);
             return item.gameObject().AddComponent<BreakTrianglesAction>();
         },
         [](Item&) { return RootsNamed("Triangle"); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for the test body, so each case first closes that
        // engine and starts a fresh one. The last SetUp is matched by the framework's own
        // TearDown.
        TearDown();
        SetUp();
        engine::Transform& shelf = GameObject::Create("Shelf")->transform();
        Item& vase = MakeItem("Vase", {0.0f, 1.0f, 0.0f}, &shelf);
        BreakBaseAction& action = c.add(vase);
        EXPECT_FALSE(action.isBroken);
        EXPECT_EQ(c.remains(vase), 0u);

        action.DoThing();
        EXPECT_TRUE(action.isBroken);
        EXPECT_EQ(c.remains(vase), c.brokenRemains);

        // A second Break reports false, and a second DoThing must not add another set of remains.
        EXPECT_FALSE(action.Break());
        action.DoThing();
        EXPECT_EQ(c.remains(vase), c.brokenRemains);
    }
}

TEST_F(BreakBaseActionTest, PiecesReplaceTheItemUnderItsParentAndAreBlownApart) {
    engine::Transform& shelf = GameObject::Create("Shelf")->transform();
    shelf.SetPosition({1.0f, 2.0f, 3.0f});
    Item& vase = MakeItem("Vase", {0.0f, 1.0f, 0.0f}, &shelf);
    // A turned item under a moved shelf makes a copy left at the default pose fail the checks
    // below.
    vase.transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto& action = vase.gameObject().AddComponent<BreakPiecesAction>();
    action.SetBrokenTemplate(&BrokenVaseTemplate());
    // Copied before the break, as the expected blast centres are measured from it.
    const Vector3 at = vase.transform().position();

    // Centre offsets: (0, 0, 0) for the first shard, (3, 3, -3) for the second.
    Tovik::test::RandomScript script;
    // Each shard takes three draws, for X, Y and Z. X and Z map 0..1 to -3..3 and Y maps it to
    // 0..3, so 0.5, 0, 0.5 gives no offset and 1, 1, 0 gives (3, 3, -3).
    script.Value(0.5f).Value(0.0f).Value(0.5f).Value(1.0f).Value(1.0f).Value(0.0f);
    EXPECT_TRUE(action.Break());
    EXPECT_EQ(script.drawsLeft(), 0u);

    // The item is switched off rather than destroyed, so it remains child 0 and the broken copy is
    // child 1.
    EXPECT_FALSE(vase.gameObject().activeSelf());
    ASSERT_EQ(shelf.childCount(), 2);
    const engine::Transform& broken = *shelf.GetChild(1);
    EXPECT_EQ(broken.gameObject().name(), "BrokenVase");
    EXPECT_TRUE(Near(broken.position(), at));
    EXPECT_TRUE(Near(broken.rotation(), vase.transform().rotation()));

    const std::vector<engine::Rigidbody*> bodies =
        broken.gameObject().GetComponentsInChildren<engine::Rigidbody>();
    ASSERT_EQ(bodies.size(), 2u);
    const Vector3 centres[] = {at, at + Vector3{3.0f, 3.0f, -3.0f}};
    std::vector<Vector3> expected;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Read before the step, while the shards are still where the blast found them.
        const Vector3 offset = bodies[i]->worldCenterOfMass() - centres[i];
        // The push fades linearly to zero at the radius. The first shard lies 1 unit from its
        // centre, so it gets 1 - 1 / ExplosionRadius of the full force.
        const float falloff = 1.0f - offset.magnitude() / BreakPiecesAction::ExplosionRadius;
        // A force acts over the next step: dv = F dt / m.
        expected.push_back(offset.normalized() *
                           (BreakPiecesAction::ExplosionForce * falloff * Dt / bodies[i]->mass()));
    }
    Steps(1);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(bodies[i]->velocity(), expected[i], 1e-3f));
    }
}

TEST_F(BreakBaseActionTest, PiecesWithoutATemplateBreakNothing) {
    engine::LogCapture log;
    Item& vase = MakeItem("Vase", Vector3::zero());
    auto& action = vase.gameObject().AddComponent<BreakPiecesAction>();

    // A refused break must leave the flag unset and the item active, as well as log one error.
    EXPECT_FALSE(action.Break());
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "no broken object"), 1u);
    EXPECT_FALSE(action.isBroken);
    EXPECT_TRUE(vase.gameObject().activeSelf());
}

TEST_F(BreakBaseActionTest, TrianglesSplitTheMeshAndTheItemGoes) {
    Item& plate = MakeItem("Plate", Vector3::zero());
    GiveMesh(plate);
    auto& action = plate.gameObject().AddComponent<BreakTrianglesAction>();
    // The reference reads null once the object is destroyed, so it can be checked after the step,
    // when the plate itself must no longer be touched.
    const engine::Ref<GameObject> source(&plate.gameObject());

    EXPECT_TRUE(action.Break());
    EXPECT_EQ(RootsNamed("Triangle"), 2u);
    Steps(1);
    EXPECT_EQ(source.get(), nullptr);
}

}  // namespace
