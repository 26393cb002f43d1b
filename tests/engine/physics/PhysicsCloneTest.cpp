/*
 * Checks that `PhysicsClone` builds a physics-only twin of an object in a chosen scene and that
 * the twin can stand in for the original when predicting a throw. The first two tests compare a
 * copy with its source part by part, one of them starting from a template. The last one clones a
 * small world into a scene with its own physics and steps that scene by hand while the main one
 * stands still.
 */
#include "engine/physics/PhysicsClone.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class PhysicsCloneTest : public test::PhysicsFixture {};

TEST_F(PhysicsCloneTest, CopyHoldsBodiesAndCollidersButNoBehaviours) {
    PhysicMaterial& rubber = Assets::Create<PhysicMaterial>("Rubber");
    GameObject& source = Ball("Item", {1.0f, 2.0f, 3.0f});
    source.transform().SetRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    source.GetComponent<SphereCollider>()->SetSharedMaterial(&rubber);
    BodyOf(source).SetMass(4.0f);
    // Gives the source a behaviour, so that its absence on the copy means something.
    Record(source, "Item");
    GameObject& handle = StaticBox("Handle", Vector3::zero(), {0.2f, 1.0f, 0.2f});
    // Passing false keeps the local pose instead of the world one; the offset set next is what the
    // copied child must show.
    handle.transform().SetParent(&source.transform(), false);
    handle.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    Scene& prediction = Scenes::Create("Prediction", PhysicsMode::Local3D);

    const Ref<GameObject> copy = PhysicsClone(source, prediction);

    // Stops the test here on an empty result, because the lines below dereference it.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->scene(), &prediction);
    EXPECT_EQ(copy->name(), "Item");
    EXPECT_TRUE(test::Near(copy->transform().position(), {1.0f, 2.0f, 3.0f}, 0.0f));
    EXPECT_TRUE(test::Near(copy->transform().rotation(), source.transform().rotation(), 0.0f));
    EXPECT_EQ(copy->GetComponent<test::ContactRecorder>(), nullptr);
    ASSERT_NE(copy->GetComponent<Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->mass(), 4.0f);
    // The material is compared by address: the copy refers to the same asset and has no duplicate
    // of it.
    EXPECT_EQ(copy->GetComponent<SphereCollider>()->sharedMaterial(), &rubber);
    ASSERT_EQ(copy->transform().childCount(), 1);
    const GameObject& handleCopy = copy->transform().GetChild(0)->gameObject();
    EXPECT_TRUE(
        test::Near(handleCopy.GetComponent<BoxCollider>()->size(), {0.2f, 1.0f, 0.2f}, 0.0f));
    EXPECT_TRUE(test::Near(handleCopy.transform().localPosition(), {0.0f, 0.5f, 0.0f}, 0.0f));
}

TEST_F(PhysicsCloneTest, UnwokenBoxCopiesTheSizeOfItsMesh) {
    Mesh& mesh = Assets::Create<Mesh>("slab");
    // Two opposite corners are enough for the bounds: x from -2 to 2, y from 0 to 0.5 and z from
    // -1 to 1 give size (4, 0.5, 2) and centre (0, 0.25, 0).
    mesh.SetVertices({{-2.0f, 0.0f, -1.0f}, {2.0f, 0.5f, 1.0f}});
    mesh.RecalculateBounds();
    const Ref<GameObject> source = GameObject::CreateTemplate("Slab");
    source->AddComponent<MeshFilter>(&mesh);
    source->AddComponent<BoxCollider>();

    const Ref<GameObject> copy = PhysicsClone(*source.get(), Scenes::active());

    // The copy has no mesh to measure, so its box must already carry the size and centre worked
    // out from the source's mesh.
    EXPECT_EQ(copy->GetComponent<MeshFilter>(), nullptr);
    EXPECT_TRUE(test::Near(copy->GetComponent<BoxCollider>()->size(), {4.0f, 0.5f, 2.0f}, 0.0f));
    EXPECT_TRUE(test::Near(copy->GetComponent<BoxCollider>()->center(), {0.0f, 0.25f, 0.0f}, 0.0f));
}

// The aiming line: place the copy, throw it, play 60 steps of the prediction scene alone.
TEST_F(PhysicsCloneTest, RepeatedAimGivesIdenticalPoints) {
    GameObject& table = Floor();
    GameObject& wall = StaticBox("Wall", {0.0f, 1.0f, 4.0f}, {6.0f, 2.0f, 0.2f});
    GameObject& item = StaticBox("Item", {0.0f, 0.5f, 0.0f}, {0.4f, 0.4f, 0.4f});
    item.AddComponent<Rigidbody>();
    // Keeps the real item still, because each throw starts from its position.
    Physics::SetAutoSimulation(false);
    Scene& prediction = Scenes::Create("Prediction", PhysicsMode::Local3D);
    PhysicsClone(table, prediction);
    PhysicsClone(wall, prediction);
    Rigidbody& copy = BodyOf(*PhysicsClone(item, prediction).get());

    // Puts back all the state a throw changes before throwing again. The impulse comes after the
    // velocities are cleared, since it changes the velocity at once and clearing later would wipe
    // it out. One point is stored per step, so each line has 60.
    auto aim = [&](Vector3 impulse) {
        copy.SetPosition(BodyOf(item).position());
        copy.SetRotation(Quaternion::identity());
        copy.SetIsKinematic(false);
        copy.SetVelocity(Vector3::zero());
        copy.SetAngularVelocity(Vector3::zero());
        copy.AddForce(impulse, ForceMode::Impulse);
        std::vector<Vector3> line;
        for (int i = 0; i < 60; ++i) {
            prediction.physicsScene().Simulate(Dt);
            line.push_back(copy.position());
        }
        return line;
    };
    const std::vector<Vector3> first = aim({0.3f, 4.0f, 6.0f});
    // A different throw in between leaves the copy with another pose and speed; the third throw
    // matches the first only if `aim` resets everything that matters.
    aim({-2.0f, 1.0f, 1.0f});
    const std::vector<Vector3> again = aim({0.3f, 4.0f, 6.0f});

    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        // Exact comparison on purpose: a tolerance would hide state that leaks from one throw into
        // the next.
        EXPECT_EQ(again[i].x, first[i].x);
        EXPECT_EQ(again[i].y, first[i].y);
        EXPECT_EQ(again[i].z, first[i].z);
    }
    // The throw met the wall and came down on the table: the contacts were part of it.
    EXPECT_LT(first.back().z, 3.8f);
    // The wall's near face is at z = 3.9 and the box reaches 0.2 from its centre, so an unturned
    // box stops near 3.7. Ending below the starting height of 0.5 shows that it also came down.
    EXPECT_LT(first.back().y, 0.5f);
    // Only the prediction moved.
    EXPECT_TRUE(test::Near(item.transform().position(), {0.0f, 0.5f, 0.0f}, 0.0f));
}

}  // namespace
}  // namespace engine
