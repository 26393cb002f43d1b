/*
 * Checks how transforms handle parenting, sibling order, scenes, world and local poses, and change
 * stamps. Many pose cases hang a child under one moved, turned and scaled parent, so that applying
 * scale, rotation and translation in the wrong order gives a plainly different answer. The final
 * test first reads the world poses of a three-level chain so that they are kept, then changes
 * something above the leaf and compares the leaf's next reads with a product built from local
 * values alone.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/UsageError.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::Near;

/// A transform subtype, as a rect transform is.
class WideTransform : public Transform {};

class TransformTest : public test::EngineFixture {
protected:
    // A parent at (10, 0, 0), turned 90 degrees about +Y (so +Z maps to +X), scaled 2.
    Transform& MakeTurnedParent() {
        Transform& t = GameObject::Create("parent")->transform();
        t.SetPosition({10.0f, 0.0f, 0.0f});
        t.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        // The object has no parent here, so its local scale is its world scale too.
        t.SetLocalScale({2.0f, 2.0f, 2.0f});
        return t;
    }

    // Reads the names through GetChild in sibling order, so a test can compare the whole order
    // with one list and see a lost or doubled child as well.
    static std::vector<std::string> ChildNames(const Transform& parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent.childCount(); ++i) {
            names.push_back(parent.GetChild(i)->gameObject().name());
        }
        return names;
    }
};

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    struct Case {
        const char* name;
        bool keepWorldPose;
        Vector3 position;
        Vector3 localPosition;
        Vector3 localScale;
        Quaternion rotation;
    };
    const Quaternion turn = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Case cases[] = {
        // World (1, 2, 3) less (10, 0, 0) is (-9, 2, 3), turned back is (-3, 2, -9), halved is
        // (-1.5, 1, -4.5).
        {"keep world pose",
         true,
         {1.0f, 2.0f, 3.0f},
         {-1.5f, 1.0f, -4.5f},
         {0.5f, 0.5f, 0.5f},
         Quaternion::identity()},
        // Local (1, 2, 3) scaled by 2 is (2, 4, 6), turned is (6, 4, -2), moved is (16, 4, -2).
        {"keep local values",
         false,
         {16.0f, 4.0f, -2.0f},
         {1.0f, 2.0f, 3.0f},
         {1.0f, 1.0f, 1.0f},
         turn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own parent and child, as the first case leaves its child attached to
        // its parent.
        Transform& parent = MakeTurnedParent();
        Transform& child = GameObject::Create("child")->transform();
        // Set while the child is still a root, so (1, 2, 3) is both its world and its local
        // position. The flag passed to SetParent then decides which of the two survives.
        child.SetPosition({1.0f, 2.0f, 3.0f});
        child.SetParent(&parent, c.keepWorldPose);
        EXPECT_EQ(child.parent(), &parent);
        EXPECT_TRUE(Near(child.position(), c.position));
        EXPECT_TRUE(Near(child.localPosition(), c.localPosition));
        EXPECT_TRUE(Near(child.localScale(), c.localScale));
        EXPECT_TRUE(Near(child.rotation(), c.rotation));
    }
}

TEST_F(TransformTest, UnparentingKeepsTheWorldPoseAndMakesARoot) {
    Transform& parent = MakeTurnedParent();
    Transform& child = GameObject::Create("child")->transform();
    child.SetParent(&parent, false);
    // Local (0, 0, 1) scaled by 2 is (0, 0, 2), turned is (2, 0, 0), moved is (12, 0, 0), which is
    // the position expected after unparenting.
    child.SetLocalPosition({0.0f, 0.0f, 1.0f});
    const Vector3 before = child.position();
    child.SetParent(nullptr);
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_TRUE(Near(child.position(), before));
    EXPECT_TRUE(Near(child.position(), {12.0f, 0.0f, 0.0f}));
    // The child's own scale was 1, so the parent's 2 has to be folded into it for the world size
    // to survive the loss of the parent.
    EXPECT_TRUE(Near(child.lossyScale(), {2.0f, 2.0f, 2.0f}));
    // An object that becomes a root joins the end of its scene's root list.
    EXPECT_EQ(Scenes::active().RootObjects().back(), &child.gameObject());
}

TEST_F(TransformTest, SetParentAcrossScenesMovesTheSubtree) {
    Scene& home = Scenes::active();
    Scene& other = Scenes::Create("Other");
    const Ref<GameObject> host = GameObject::Create("host", &other);
    const Ref<GameObject> moved = GameObject::Create("moved", &home);
    const Ref<GameObject> movedChild = GameObject::Create("movedChild", &home);
    movedChild->transform().SetParent(&moved->transform());

    moved->transform().SetParent(&host->transform());
    EXPECT_EQ(moved->scene(), &other);
    // Nothing is called on movedChild after the move, so it has to change scene by following its
    // parent.
    EXPECT_EQ(movedChild->scene(), &other);
    // The old scene must have let go of the object, or it would be listed in one scene while
    // belonging to another.
    for (const GameObject* root : home.RootObjects()) {
        EXPECT_NE(root, moved.get());
    }
    // Back out to the root of its new scene.
    moved->transform().SetParent(nullptr);
    // Losing the parent does not send the object back to home; it stays in the scene it was moved
    // to.
    EXPECT_EQ(moved->scene(), &other);
    EXPECT_EQ(other.RootObjects().back(), moved.get());
}

TEST_F(TransformTest, ResetLocalOnARotatedScaledChild) {
    Transform& parent = MakeTurnedParent();
    // Three different factors make a mix-up of axes show in the lossyScale check below.
    parent.SetLocalScale({2.0f, 3.0f, 4.0f});
    Transform& child = GameObject::Create("child")->transform();
    child.SetParent(&parent, false);
    child.SetLocalPosition({1.0f, 1.0f, 1.0f});
    child.SetLocalRotation(Quaternion::Euler(10.0f, 20.0f, 30.0f));
    child.SetLocalScale({0.5f, 0.5f, 0.5f});

    child.ResetLocal();
    EXPECT_TRUE(Near(child.localPosition(), Vector3::zero()));
    EXPECT_TRUE(Near(child.localRotation(), Quaternion::identity()));
    EXPECT_TRUE(Near(child.localScale(), Vector3::one()));
    // With zero offset, no turn and unit scale of its own, the child coincides with its parent, so
    // the world values must equal the parent's. A reset of the world pose would land at the origin
    // instead.
    EXPECT_TRUE(Near(child.position(), parent.position()));
    EXPECT_TRUE(Near(child.rotation(), parent.rotation()));
    EXPECT_TRUE(Near(child.lossyScale(), {2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, SetParentUnderItselfOrItsChildThrows) {
    Transform& a = GameObject::Create("a")->transform();
    Transform& b = GameObject::Create("b")->transform();
    b.SetParent(&a);
    // Either call would close a loop in the hierarchy, and a walk up through parent() would not
    // end. The checks after the throws make sure that a refused call leaves both links as they
    // were.
    EXPECT_THROW(a.SetParent(&a), UsageError);
    EXPECT_THROW(a.SetParent(&b), UsageError);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformTest, SiblingOrder) {
    Transform& parent = GameObject::Create("parent")->transform();
    for (const char* name : {"a", "b", "c"}) {
        GameObject::Create(name)->transform().SetParent(&parent);
    }
    using Names = std::vector<std::string>;
    Transform& a = *parent.Find("a");
    Transform& c = *parent.Find("c");
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    // Taking c out of a, b, c and putting it in front shifts the others up by one: c, a, b.
    c.SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), (Names{"c", "a", "b"}));
    // The index counts places in the finished order: without a the list is c, b, and placing a at
    // 2 makes it the last.
    a.SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(parent), (Names{"c", "b", "a"}));
    c.SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (Names{"b", "a", "c"}));
    a.SetSiblingIndex(99);  // clamped
    EXPECT_EQ(ChildNames(parent), (Names{"b", "c", "a"}));
    // Unlike SetSiblingIndex, GetChild does not clamp. With three children the valid indices are 0
    // to 2.
    EXPECT_THROW(parent.GetChild(3), UsageError);
    EXPECT_THROW(parent.GetChild(-1), UsageError);
}

TEST_F(TransformTest, RootOrderFollowsSiblingIndex) {
    const Ref<GameObject> first = GameObject::Create("first");
    const Ref<GameObject> second = GameObject::Create("second");
    // Roots have a sibling order too, kept by the scene in place of a parent.
    second->transform().SetAsFirstSibling();
    const std::vector<GameObject*> roots = Scenes::active().RootObjects();
    // Stops the test here on a wrong size, because the indexing below would read past the end of a
    // shorter list. It also relies on the active scene holding no other roots.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], second.get());
    EXPECT_EQ(roots[1], first.get());
}

TEST_F(TransformTest, FindIsChildOfAndRoot) {
    Transform& top = GameObject::Create("top")->transform();
    Transform& mid = GameObject::Create("mid")->transform();
    Transform& low = GameObject::Create("low")->transform();
    mid.SetParent(&top);
    low.SetParent(&mid);
    EXPECT_EQ(top.Find("mid"), &mid);
    EXPECT_EQ(top.Find("low"), nullptr);  // direct children only
    EXPECT_TRUE(low.IsChildOf(top));
    // A transform counts as a child of itself, so callers that want strict descendants must rule
    // out equality themselves.
    EXPECT_TRUE(low.IsChildOf(low));
    EXPECT_FALSE(top.IsChildOf(low));
    EXPECT_EQ(&low.root(), &top);
    Destroy(&mid.gameObject());
    // No step has run since Destroy, so mid has not been torn down yet, but Find must already pass
    // over it.
    EXPECT_EQ(top.Find("mid"), nullptr);
}

TEST_F(TransformTest, WorldPoseAndDirections) {
    Transform& parent = MakeTurnedParent();
    Transform& child = GameObject::Create("child")->transform();
    child.SetParent(&parent, false);
    child.SetLocalPosition({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(Near(child.position(), {12.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(child.forward(), {1.0f, 0.0f, 0.0f}));
    // The turn that takes +Z to +X takes +X to -Z, so right points along -Z.
    EXPECT_TRUE(Near(child.right(), {0.0f, 0.0f, -1.0f}));
    EXPECT_TRUE(Near(child.up(), {0.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(child.eulerAngles(), {0.0f, 90.0f, 0.0f}));
    // Directions ignore scale, vectors do not, points also move.
    EXPECT_TRUE(Near(parent.TransformDirection({0.0f, 0.0f, 1.0f}), {1.0f, 0.0f, 0.0f}));
    // Here (0, 0, 1) scaled by 2 and turned is (2, 0, 0); adding the parent's position gives the
    // (12, 0, 0) of the point below.
    EXPECT_TRUE(Near(parent.TransformVector({0.0f, 0.0f, 1.0f}), {2.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(parent.TransformPoint({0.0f, 0.0f, 1.0f}), {12.0f, 0.0f, 0.0f}));
    const Vector3 point{3.0f, -4.0f, 5.0f};
    // Going out and back through both levels must return the same point, whatever the pose in
    // between.
    EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint(point)), point));
    EXPECT_TRUE(Near(parent.InverseTransformDirection({1.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 1.0f}));
    // Turned back, (2, 0, 0) is (0, 0, 2), and halved it is (0, 0, 1). The direction above it is
    // turned back without the halving.
    EXPECT_TRUE(Near(parent.InverseTransformVector({2.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(
        Near(child.localToWorldMatrix().MultiplyPoint3x4(point), child.TransformPoint(point)));
}

TEST_F(TransformTest, SettingTheWorldPoseUnderAParent) {
    Transform& parent = MakeTurnedParent();
    Transform& child = GameObject::Create("child")->transform();
    child.SetParent(&parent, false);
    child.SetPosition({10.0f, 0.0f, -4.0f});
    // World (10, 0, -4) less (10, 0, 0) is (0, 0, -4), turned back is (4, 0, 0), halved is (2, 0,
    // 0).
    EXPECT_TRUE(Near(child.localPosition(), {2.0f, 0.0f, 0.0f}));
    child.SetRotation(Quaternion::identity());
    // The local rotation has to cancel the parent's 90 degrees to leave the child unturned in the
    // world.
    EXPECT_TRUE(Near(child.localRotation(), Quaternion::Euler(0.0f, -90.0f, 0.0f)));
    child.SetEulerAngles({0.0f, 180.0f, 0.0f});
    // The parent already supplies 90 of the 180 degrees, leaving 90 for the child.
    EXPECT_TRUE(Near(child.localEulerAngles(), {0.0f, 90.0f, 0.0f}));
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    Transform& t = GameObject::Create("eye")->transform();
    t.SetPosition({1.0f, 0.0f, 0.0f});
    t.LookAt({1.0f, 0.0f, -5.0f});
    // The target less the eye is (0, 0, -5), which has the direction (0, 0, -1).
    EXPECT_TRUE(Near(t.forward(), {0.0f, 0.0f, -1.0f}));
    EXPECT_TRUE(Near(t.up(), {0.0f, 1.0f, 0.0f}));
    const Quaternion before = t.rotation();
    t.LookAt(t.position());  // no direction: unchanged
    EXPECT_TRUE(Near(t.rotation(), before));
}

TEST_F(TransformTest, PoseStampBumpsOnWritesOnly) {
    Transform& parent = GameObject::Create("parent")->transform();
    Transform& t = GameObject::Create("t")->transform();
    const auto start = t.poseStamp();
    (void)t.position();
    (void)t.localToWorldMatrix();
    // Reads may work out a world pose, but that must not look like a change to code that compares
    // stamps.
    EXPECT_EQ(t.poseStamp(), start);
    t.SetLocalPosition({1.0f, 0.0f, 0.0f});
    const auto afterMove = t.poseStamp();
    EXPECT_GT(afterMove, start);
    t.SetParent(&parent);
    // Reparenting counts as a write even though the default SetParent keeps the world pose.
    EXPECT_GT(t.poseStamp(), afterMove);
}

// World poses are kept between reads; every change above a transform must show in its next read.
TEST_F(TransformTest, KeptWorldPoseFollowsEveryChangeAbove) {
    // Holds pointers that a case may replace, since one of them swaps the middle transform for
    // another object.
    struct Chain {
        Transform* root;
        Transform* middle;
        Transform* leaf;
    };
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
    };
    const Case cases[] = {
        {"root moved",
         [](Chain& c) {
             c.root->SetLocalPosition({-3.0f, 1.0f, 2.0f});
         }},
        {"root turned",
         [](Chain& c) { c.root->SetLocalRotation(Quaternion::Euler(10.0f, 20.0f, 30.0f)); }},
        {"root scaled",
         [](Chain& c) {
             c.root->SetLocalScale({1.0f, 3.0f, 0.5f});
         }},
        {"root reset", [](Chain& c) { c.root->ResetLocal(); }},
        {"middle under another parent",
         [](Chain& c) {
             Transform& other = GameObject::Create("other")->transform();
             other.SetPosition({0.0f, 7.0f, 0.0f});
             c.middle->SetParent(&other, false);
         }},
        {"middle made a root", [](Chain& c) { c.middle->SetParent(nullptr, false); }},
        {"middle's transform replaced, then the root moved",
         [](Chain& c) {
             c.middle->gameObject().AddComponent<WideTransform>();
             // Adding a transform subtype replaces the one the object had, so the old pointer must
             // not be used any more. The leaf's parent link leads to the new one, which shows that
             // the children were carried over.
             c.middle = c.leaf->parent();
             c.root->SetLocalPosition({0.0f, 0.0f, 4.0f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain{&MakeTurnedParent(), &GameObject::Create("middle")->transform(),
                    &GameObject::Create("leaf")->transform()};
        // Parented with keepWorldPose false, so the local values set next are what the chain is
        // made of, at each level.
        chain.middle->SetParent(chain.root, false);
        chain.middle->SetLocalPosition({1.0f, 2.0f, 0.0f});
        chain.leaf->SetParent(chain.middle, false);
        chain.leaf->SetLocalPosition({0.0f, 0.0f, 1.0f});
        chain.leaf->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 45.0f));
        // Reads that keep the poses of the whole chain.
        (void)chain.leaf->position();
        (void)chain.leaf->rotation();
        (void)chain.leaf->worldToLocalMatrix();

        c.change(chain);

        // Both products build on default-constructed values, so these have to be identities for
        // the first factor to come through unchanged.
        Matrix4x4 expected;
        Quaternion rotation;
        // Walks from the leaf to the root, putting each ancestor on the left, so an unbroken chain
        // ends as root * middle * leaf. It reads local values and parent links alone, so a stale
        // kept world pose cannot slip into the expected result. Following parent() also fits the
        // cases that shorten or redirect the chain.
        for (const Transform* t = chain.leaf; t != nullptr; t = t->parent()) {
            expected =
                Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * expected;
            rotation = t->localRotation() * rotation;
        }
        const Vector3 point{1.0f, -2.0f, 3.0f};
        // A point with three nonzero coordinates lets an error in position, rotation or scale show
        // in one comparison.
        EXPECT_TRUE(Near(chain.leaf->TransformPoint(point), expected.MultiplyPoint3x4(point)));
        // Checks the inverse separately, because worldToLocalMatrix was also read before the
        // change and may be kept on its own.
        EXPECT_TRUE(
            Near(chain.leaf->InverseTransformPoint(expected.MultiplyPoint3x4(point)), point));
        EXPECT_TRUE(Near(chain.leaf->rotation(), rotation));
    }
}

}  // namespace
}  // namespace engine
