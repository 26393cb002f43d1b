/*
 * Checks the scene-wide queries and switches of `Physics`: raycasts and overlaps with their masks,
 * distance limits, trigger handling and result order, and then manual stepping and repeatability.
 * Most tests line up unit boxes along +Z with `BoxAt` and shoot `AlongZ` from the origin, so a box
 * at distance z is hit at z - 0.5 and its name tells which one it was. The closing tests let balls
 * fall to see when, and how exactly, the main scene advances.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

/// Counts its fixed steps.
class FixedCounter : public Behaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class PhysicsTest : public test::PhysicsFixture {
protected:
    // Unit boxes down the +Z axis, named by their distance.
    GameObject& BoxAt(float z, int layer = 0) {
        // The distance is cut to a whole number for the name, so 3.0 gives "Box3"; fractional
        // distances could share a name.
        GameObject& go =
            StaticBox("Box" + std::to_string(static_cast<int>(z)), {0.0f, 0.0f, z}, Vector3::one());
        go.SetLayer(layer);
        return go;
    }

    static Ray AlongZ() { return Ray({0.0f, 0.0f, 0.0f}, Vector3::forward()); }
};

// Keeps the order of the query's result, which is what the callers compare. Every pointer must be
// non-null.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) {
        names.push_back(c->gameObject().name());
    }
    return names;
}

TEST_F(PhysicsTest, RaycastOnMaskHitsTheNearestCollider) {
    BoxAt(3.0f, 9);
    BoxAt(5.0f, 0);
    BoxAt(10.0f, 8);
    BoxAt(2.0f, Physics::IgnoreRaycastLayer);

    // Bits 0 and 8 admit Box5 and Box10. Box3 on layer 9 and Box2 on the ignore-raycast layer are
    // nearer but masked out, so the hit is on the face of Box5 at 5 - 0.5 = 4.5.
    const std::optional<RaycastHit> masked =
        Physics::Raycast(AlongZ(), Physics::Infinity, (1 << 0) | (1 << 8));
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->gameObject->name(), "Box5");
    EXPECT_FLOAT_EQ(masked->distance, 4.5f);
    EXPECT_TRUE(test::Near(masked->point, {0.0f, 0.0f, 4.5f}, 1e-5f));
    EXPECT_TRUE(test::Near(masked->normal, Vector3::back(), 1e-5f));
    // A collider without a body still gives a hit, with an empty rigidbody.
    EXPECT_EQ(masked->rigidbody.get(), nullptr);

    // The default mask leaves out the ignore-raycast layer; an explicit one is used as given.
    EXPECT_EQ(Physics::Raycast(AlongZ())->gameObject->name(), "Box3");
    EXPECT_EQ(Physics::Raycast(AlongZ(), Physics::Infinity, Physics::AllLayers)->gameObject->name(),
              "Box2");
    // The limit counts to the surface: Box3 begins at 2.5, beyond 2. The face of Box2 at 1.5 is
    // within reach, but the default mask skips it.
    EXPECT_FALSE(Physics::Raycast(AlongZ(), 2.0f));
    EXPECT_FALSE(Physics::Raycast(AlongZ(), Physics::Infinity, 1 << 20));
}

TEST_F(PhysicsTest, NonAllocBufferKeepsTheNearestHits) {
    // Created out of order, so that keeping the first three found would fail.
    for (const float z : {9.0f, 3.0f, 7.0f, 5.0f, 11.0f}) {
        BoxAt(z);
    }
    std::array<RaycastHit, 3> buffer;
    // The count is the number of hits written, not the five on the line: with a full buffer the
    // farthest are dropped.
    ASSERT_EQ(Physics::RaycastNonAlloc(AlongZ(), buffer), 3);
    EXPECT_EQ(buffer[0].gameObject->name(), "Box3");
    EXPECT_EQ(buffer[1].gameObject->name(), "Box5");
    EXPECT_EQ(buffer[2].gameObject->name(), "Box7");
    EXPECT_EQ(Physics::RaycastAll(AlongZ()).size(), 5u);
    // Faces at 2.5 and 4.5 are within 6, the one at 6.5 is not. Only the first two entries belong
    // to this query.
    EXPECT_EQ(Physics::RaycastNonAlloc(AlongZ(), buffer, 6.0f), 2);
}

TEST_F(PhysicsTest, TriggersAreHitUnlessIgnored) {
    BoxAt(3.0f).GetComponent<Collider>()->SetIsTrigger(true);
    BoxAt(5.0f);
    EXPECT_EQ(Physics::Raycast(AlongZ())->gameObject->name(), "Box3");
    EXPECT_EQ(Physics::Raycast(AlongZ(), Physics::Infinity, Physics::DefaultMask, Triggers::Ignore)
                  ->gameObject->name(),
              "Box5");
    std::array<Collider*, 4> found{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.0f, 0.0f, 3.0f}, 0.1f, found), 1);
    // The sphere lies inside the trigger at z = 3, so only the trigger setting can bring the count
    // to 0.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.0f, 0.0f, 3.0f}, 0.1f, found, Physics::DefaultMask,
                                             Triggers::Ignore),
              0);
}

TEST_F(PhysicsTest, RayStartingInsideAColliderDoesNotHitIt) {
    Mesh& cube = Assets::Create<Mesh>("cube");
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sign per axis: i = 5, binary 101, gives (0.5, -0.5, 0.5). No
        // triangles are set, so the convex collider has just these points to work from.
        corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    }
    cube.SetVertices(corners);
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
    };
    const Case cases[] = {
        {"box", [](GameObject& go) { go.AddComponent<BoxCollider>(); }},
        {"sphere", [](GameObject& go) { go.AddComponent<SphereCollider>(); }},
        {"capsule",
         [](GameObject& go) { go.AddComponent<CapsuleCollider>(Vector3::zero(), 0.5f, 2.0f, 2); }},
        {"convex mesh", [&](GameObject& go) { go.AddComponent<MeshCollider>(&cube, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& shell = *GameObject::Create("Shell").get();
        c.add(shell);
        GameObject& behind = BoxAt(4.0f);
        // The ray starts inside the shell at the origin, a little off centre, and must pass
        // through its far side to reach the box behind.
        const std::optional<RaycastHit> hit =
            Physics::Raycast(Ray({0.0f, 0.1f, 0.1f}, Vector3::forward()));
        ASSERT_TRUE(hit);
        // Compared by address, because the box behind has the same name in every round.
        EXPECT_EQ(hit->gameObject.get(), &behind);
        // From outside the same shape is hit on its face.
        const std::optional<RaycastHit> outside =
            Physics::Raycast(Ray({0.0f, 0.1f, -3.0f}, Vector3::forward()));
        ASSERT_TRUE(outside);
        EXPECT_EQ(outside->gameObject.get(), &shell);
        // The engine is not restarted between rounds, so a shell left behind would stand in the
        // way of the next shape.
        Destroy(&shell);
        Destroy(&behind);
    }
}

TEST_F(PhysicsTest, OverlapResultsComeInCreationOrder) {
    // Names that are out of alphabetical order, so the result cannot match by being sorted.
    StaticBox("C", {0.0f, 0.0f, 1.0f}, Vector3::one());
    StaticBox("A", {0.0f, 0.0f, -1.0f}, Vector3::one());
    StaticBox("Far", {0.0f, 0.0f, 9.0f}, Vector3::one());
    GameObject& b = *GameObject::Create("B").get();
    b.AddComponent<SphereCollider>(Vector3::zero(), 0.25f);
    b.transform().SetPosition({1.0f, 0.0f, 0.0f});

    // From the origin, C and A begin at 0.5, B at 1 - 0.25 = 0.75 and Far at 8.5. Radius 1
    // therefore finds three and radius 0.6 leaves out B.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero(), 1.0f)),
              (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero(), 0.6f)),
              (std::vector<std::string>{"C", "A"}));
    std::array<Collider*, 2> two{};
    // A full buffer keeps the earliest created colliders, unlike the ray buffer, which keeps the
    // nearest; here B is the one dropped.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero(), 1.0f, two), 2);
    EXPECT_EQ(two[1]->gameObject().name(), "A");

    // A thin box turned 90 degrees about Y reaches along X only.
    const Quaternion turned = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // The vector holds half extents. Turned, the 0.9 runs along X and passes B's near side at
    // 0.75, while Z is left with 0.1 and misses C and A at 0.5.
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero(), {0.1f, 0.1f, 0.9f}, turned)),
              (std::vector<std::string>{"B"}));
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero(), {0.1f, 0.1f, 0.6f})),
              (std::vector<std::string>{"C", "A"}));
}

TEST_F(PhysicsTest, QueriesSeeLayerPairsThatDoNotTouch) {
    // Layer 0 no longer collides with itself, yet queries go by their mask alone and still find
    // the box.
    Physics::IgnoreLayerCollision(0, 0);
    BoxAt(5.0f);
    EXPECT_TRUE(Physics::Raycast(AlongZ()));
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 5.0f}, 0.1f).size(), 1u);
}

TEST_F(PhysicsTest, AutomaticSimulationOffFreezesTheMainScene) {
    GameObject& ball = Ball("Ball", {0.0f, 10.0f, 0.0f});
    FixedCounter& counter = ball.AddComponent<FixedCounter>();
    Physics::SetAutoSimulation(false);

    Steps(10);
    // Fixed updates go on running with the simulation off; only the physics step is left out.
    EXPECT_EQ(counter.steps, 10);
    EXPECT_FLOAT_EQ(ball.transform().position().y, 10.0f);

    Physics::defaultScene().Simulate(Dt);
    EXPECT_FLOAT_EQ(BodyOf(ball).velocity().y, -9.81f * Dt);

    Physics::SetAutoSimulation(true);
    Steps(1);
    // Two steps of gravity in total, one by hand and one automatic. The ten frames spent switched
    // off are not made up for.
    EXPECT_FLOAT_EQ(BodyOf(ball).velocity().y, -9.81f * Dt * 2.0f);
}

// The same scene run twice from a fresh engine: every pose matches bit for bit.
TEST_F(PhysicsTest, SameInputsGiveIdenticalResults) {
    auto run = [this] {
        Engine::Init(Seed);
        Floor();
        std::vector<GameObject*> balls;
        for (int i = 0; i < 8; ++i) {
            const float f = static_cast<float>(i);
            // Neighbours are about 1.15 apart with a diameter of 1, so none overlap at the start.
            // The sideways shift makes the pile topple, which brings many contacts into the
            // comparison.
            balls.push_back(&Ball("Ball", {0.3f * f, 1.0f + 1.1f * f, 0.1f * f}, 0.5f));
        }
        Steps(120);
        // Poses are copied out as numbers because the next run starts the engine anew, and the
        // object pointers do not outlast that.
        std::vector<float> poses;
        for (const GameObject* ball : balls) {
            const Vector3 p = ball->transform().position();
            poses.insert(poses.end(), {p.x, p.y, p.z});
        }
        return poses;
    };
    const std::vector<float> first = run();
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace engine
