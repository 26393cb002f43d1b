/*
 * Clones object trees with Instantiate and checks what the copy shares with its source and what it
 * gets anew. SetUp builds a template crate holding a lid; a test adds components or poses to it,
 * or makes a live object, then clones and inspects the result. Where hook order matters, recorders
 * append to the fixture's trace and TakeTrace hands it over and empties it, so a check covers what
 * happened since the last take. Components defined at the top serve as probes for links, lookups,
 * copy failure and transform subtypes.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using test::HookRecorder;
using test::HookTrace;
using test::Near;

/// Authored links to other objects, plus a cache that must not travel into a copy.
class Linker : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<Transform> targetTransform;
    Ref<Component> label;
    std::vector<Ref<GameObject>> list;
    int cache = 0;
    // Starts at -1 so that an Awake that did not run cannot pass for one that saw a cache of 0.
    int cacheSeenInAwake = -1;
    int childrenSeenInAwake = -1;

    // Called on the copy before Awake, which is why the copy's Awake reads 0 and not the source's
    // value.
    void OnCloned() override { cache = 0; }
    void Awake() override {
        cacheSeenInAwake = cache;
        childrenSeenInAwake = transform().childCount();
    }
};

/// A plain component, for matching-component lookups.
class CloneLabel : public Component {
public:
    explicit CloneLabel(std::string text = {}) : text(std::move(text)) {}
    std::string text;
};

/// A component the engine cannot copy.
class Unique : public Component {
public:
    Unique() = default;
    // Instantiate still compiles for an object holding this type; the refusal comes at run time as
    // a UsageError.
    Unique(const Unique&) = delete;
};

/// A transform subtype, as a rect transform is.
class PanelTransform : public Transform {
public:
    // Would be lost if cloning built a plain Transform in place of the subtype.
    float width = 0.0f;
};

class InstantiateTest : public test::EngineFixture {
protected:
    // A template "Crate" with a child "Lid", made the way builders make them.
    void SetUp() override {
        EngineFixture::SetUp();
        crate = GameObject::CreateTemplate("Crate");
        lid = GameObject::Create("Lid");
        // Parenting is what turns the lid into part of the template: it is made with plain Create,
        // yet reads as a template afterwards.
        lid->transform().SetParent(&crate->transform(), false);
    }

    Ref<GameObject> crate;
    Ref<GameObject> lid;
};

TEST_F(InstantiateTest, RefsInsideTheTreeFollowTheCopyAndRefsOutsideStay) {
    const Ref<GameObject> outside = GameObject::Create("outside");
    CloneLabel& lidLabel = lid->AddComponent<CloneLabel>("lid");
    Linker& linker = crate->AddComponent<Linker>();
    linker.target = lid;
    linker.targetTransform = Ref<Transform>(lid->transform());
    linker.label = Ref<Component>(&lidLabel);
    // Mixes the root itself, a child and an object outside the tree, so one list covers both
    // remapped and untouched links.
    linker.list = {crate, lid, outside};
    // Any value but 0 works here: the copy would show 42 if the reset were skipped.
    linker.cache = 42;

    const Ref<GameObject> copy = Instantiate(*crate);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->transform().childCount(), 1);
    GameObject& copyLid = copy->transform().GetChild(0)->gameObject();
    const Linker& copied = *copy->GetComponent<Linker>();
    EXPECT_EQ(copied.target.get(), &copyLid);
    EXPECT_EQ(copied.targetTransform.get(), &copyLid.transform());
    // The link is typed as the base Component, yet must lead to the CloneLabel on the copied lid.
    EXPECT_EQ(copied.label.get(), copyLid.GetComponent<CloneLabel>());
    ASSERT_EQ(copied.list.size(), 3u);
    EXPECT_EQ(copied.list[0].get(), copy.get());
    EXPECT_EQ(copied.list[1].get(), &copyLid);
    EXPECT_EQ(copied.list[2].get(), outside.get());
    // The template keeps its own links.
    EXPECT_EQ(linker.target, lid);
    EXPECT_EQ(linker.list[0], crate);
    EXPECT_EQ(linker.cache, 42);
    // Run-time state is reset before the copy wakes, and the copy wakes with its tree complete.
    EXPECT_EQ(copied.cache, 0);
    EXPECT_EQ(copied.cacheSeenInAwake, 0);
    // A count of 0 here would mean the root woke before its lid was attached.
    EXPECT_EQ(copied.childrenSeenInAwake, 1);
}

TEST_F(InstantiateTest, ActiveCopyWakesTopDownBeforeTheCallReturns) {
    crate->AddComponent<HookRecorder>(trace, "crate");
    lid->AddComponent<HookRecorder>(trace, "lid");
    EXPECT_TRUE(TakeTrace().empty());  // templates never wake

    const Ref<GameObject> copy = Instantiate(*crate);
    // Awake and OnEnable run as a pair on the parent before the child gets either.
    EXPECT_EQ(TakeTrace(),
              (HookTrace{"crate.Awake", "crate.OnEnable", "lid.Awake", "lid.OnEnable"}));
    EXPECT_FALSE(crate->GetComponent<HookRecorder>()->hasAwoken());
    EXPECT_FALSE(copy->GetComponent<HookRecorder>()->hasStarted());
    // Both Starts come before the first Update. A 0.01 s frame is shorter than the 0.02 s fixed
    // step, so no FixedUpdate shows up.
    Engine::Step(0.01);
    EXPECT_EQ(TakeTrace(), (HookTrace{"crate.Start", "lid.Start", "crate.Update", "lid.Update",
                                      "crate.LateUpdate", "lid.LateUpdate"}));
}

TEST_F(InstantiateTest, CopyOfAnInactiveTemplateStaysInactiveAndUnwoken) {
    crate->AddComponent<HookRecorder>(trace, "crate");
    crate->SetActive(false);
    const Ref<GameObject> copy = Instantiate(*crate);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->GetComponent<HookRecorder>()->hasAwoken());
    Engine::Step(0.01);
    EXPECT_TRUE(TakeTrace().empty());
    // Waking happens inside SetActive, with no Step needed. It also proves the recorder was copied
    // and merely asleep.
    copy->SetActive(true);
    EXPECT_EQ(TakeTrace(), (HookTrace{"crate.Awake", "crate.OnEnable"}));
}

TEST_F(InstantiateTest, DisabledBehaviourIsCopiedDisabled) {
    crate->AddComponent<HookRecorder>(trace, "crate").SetEnabled(false);
    const Ref<GameObject> copy = Instantiate(*crate);
    // Disabling holds back OnEnable but not Awake, which depends on the object being active.
    EXPECT_EQ(TakeTrace(), HookTrace{"crate.Awake"});
    EXPECT_FALSE(copy->GetComponent<HookRecorder>()->enabled());
}

TEST_F(InstantiateTest, CopyKeepsTheNameAndLocalPoseUnderAParent) {
    crate->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    crate->transform().SetLocalRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
    crate->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    crate->SetTag("Box");
    crate->SetLayer(5);
    // The shelf lives in a scene other than the active one, so the copy's scene must come from its
    // parent.
    Scene& other = Scenes::Create("Other");
    Transform& shelf = GameObject::Create("shelf", &other)->transform();
    shelf.SetPosition({10.0f, 0.0f, 0.0f});

    const Ref<GameObject> copy = Instantiate(*crate, &shelf);
    EXPECT_EQ(copy->name(), "Crate");
    EXPECT_EQ(copy->tag(), "Box");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform().parent(), &shelf);
    EXPECT_EQ(copy->scene(), &other);
    EXPECT_TRUE(Near(copy->transform().localPosition(), {1.0f, 2.0f, 3.0f}));
    // The local pose is kept and the world pose follows from the shelf: 10 + 1 = 11 on x.
    EXPECT_TRUE(Near(copy->transform().position(), {11.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(copy->transform().localRotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(Near(copy->transform().localScale(), {2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().name(), "Lid");
}

TEST_F(InstantiateTest, PlacementOverloads) {
    Transform& shelf = GameObject::Create("shelf")->transform();
    shelf.SetPosition({10.0f, 0.0f, 0.0f});
    const Quaternion turn = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Ref<GameObject> placed = Instantiate(*crate, {1.0f, 1.0f, 1.0f}, turn, &shelf);
    EXPECT_EQ(placed->transform().parent(), &shelf);
    // With a position given, it is taken as a world position: the shelf at x = 10 does not shift
    // the copy to 11.
    EXPECT_TRUE(Near(placed->transform().position(), {1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(Near(placed->transform().rotation(), turn));

    const Ref<GameObject> root = Instantiate(*crate);
    EXPECT_EQ(root->transform().parent(), nullptr);
    // With neither parent nor scene given, the copy becomes a root of the active scene.
    EXPECT_EQ(root->scene(), &Scenes::active());

    Scene& other = Scenes::Create("Other");
    const Ref<GameObject> there = Instantiate(*crate, other);
    EXPECT_EQ(there->scene(), &other);
    // The list holds the copy alone; its lid belongs to the scene too but is not a root.
    EXPECT_EQ(other.RootObjects(), std::vector<GameObject*>{there.get()});
    EXPECT_EQ(there->transform().GetChild(0)->gameObject().scene(), &other);
}

TEST_F(InstantiateTest, CopyKeepsATransformSubtype) {
    // Adding a Transform subtype makes it the object's transform, and the lid stays attached to
    // it.
    crate->AddComponent<PanelTransform>().width = 120.0f;
    const Ref<GameObject> copy = Instantiate(*crate);
    const auto* panel = dynamic_cast<const PanelTransform*>(&copy->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->width, 120.0f);
    // Were a plain Transform left beside the panel, this lookup could return that one.
    EXPECT_EQ(copy->GetComponent<Transform>(), panel);
    ASSERT_EQ(panel->childCount(), 1);
    // The child must point back to the panel itself, so links in both directions agree.
    EXPECT_EQ(panel->GetChild(0)->parent(), panel);
}

TEST_F(InstantiateTest, IsTemplateForATemplateAndForACopy) {
    struct Case {
        const char* name;
        Ref<GameObject> object;
        bool isTemplate;
    };
    const Ref<GameObject> copy = Instantiate(*crate);
    const Ref<GameObject> copyLid(&copy->transform().GetChild(0)->gameObject());
    for (const Case& c : {Case{"template", crate, true}, Case{"template child", lid, true},
                          Case{"copy", copy, false}, Case{"copy child", copyLid, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.object->IsTemplate(), c.isTemplate);
        // Being a template and having no scene go together, for roots and children alike.
        EXPECT_EQ(c.object->scene() == nullptr, c.isTemplate);
    }
}

TEST_F(InstantiateTest, ComponentOverloadGivesTheCopysMatchingComponent) {
    crate->AddComponent<CloneLabel>("first");
    // A second component of the same type, so a lookup by type alone would wrongly give "first".
    CloneLabel& second = crate->AddComponent<CloneLabel>("second");
    // Clones the whole owning object and returns the counterpart of the argument, not a lone
    // component.
    CloneLabel* copied = Instantiate(second);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &second);
    EXPECT_EQ(copied->text, "second");
    EXPECT_EQ(copied->gameObject().GetComponents<CloneLabel>().back(), copied);
    CloneLabel* placed = Instantiate(second, {0.0f, 5.0f, 0.0f}, Quaternion::identity());
    EXPECT_TRUE(Near(placed->transform().position(), {0.0f, 5.0f, 0.0f}));
}

TEST_F(InstantiateTest, MatchingComponentFindsTheCopysComponentInTheSamePlace) {
    crate->AddComponent<Label>("first");
    const Label& second = crate->AddComponent<Label>("second");
    const Ref<GameObject> copy = Instantiate(*crate.get());
    // Takes a component of the source and the root of a copy, and gives the component at the same
    // place in that copy.
    Label* matched = MatchingComponent(second, *copy.get());
    ASSERT_NE(matched, nullptr);
    EXPECT_EQ(matched, copy->GetComponents<Label>().back());
    EXPECT_EQ(matched->text, "second");
    // An object that is no copy of the crate has nothing of that type there.
    const Ref<GameObject> plain = GameObject::Create("plain");
    EXPECT_EQ(MatchingComponent(second, *plain.get()), nullptr);
}

TEST_F(InstantiateTest, CloningALiveObjectGivesAFreshLifecycle) {
    const Ref<GameObject> live = GameObject::Create("live");
    live->AddComponent<HookRecorder>(trace, "live");
    // Lets the source start first; otherwise an unstarted copy would prove nothing about state
    // being reset.
    Engine::Step(0.01);
    TakeTrace();
    const Ref<GameObject> copy = Instantiate(*live);
    EXPECT_EQ(TakeTrace(), (HookTrace{"live.Awake", "live.OnEnable"}));
    EXPECT_FALSE(copy->GetComponent<HookRecorder>()->hasStarted());
    EXPECT_FALSE(copy->IsTemplate());
}

TEST_F(InstantiateTest, DestroyedPartsAreNotCopied) {
    const Ref<GameObject> live = GameObject::Create("live");
    const Ref<GameObject> child = GameObject::Create("child");
    child->transform().SetParent(&live->transform());
    CloneLabel& label = live->AddComponent<CloneLabel>("gone");
    // No Step follows, so child and label are marked but not yet torn down when the clone is made.
    // Cloning has to skip marked parts itself.
    Destroy(child);
    Destroy(&label);
    const Ref<GameObject> copy = Instantiate(*live);
    EXPECT_EQ(copy->transform().childCount(), 0);
    EXPECT_EQ(copy->GetComponent<CloneLabel>(), nullptr);
}

TEST_F(InstantiateTest, MisuseThrows) {
    const Ref<GameObject> live = GameObject::Create("live");
    // Taken before Destroy, because the Ref reads null afterwards. The object stays reachable
    // through it until the end of a frame.
    GameObject& raw = *live;
    Destroy(live);
    EXPECT_THROW(Instantiate(raw), UsageError);
    crate->AddComponent<Unique>();
    EXPECT_THROW(Instantiate(*crate), UsageError);
    // A failed clone leaves nothing half-made behind and the next clone works.
    const std::size_t roots = Scenes::active().RootObjects().size();
    // Clones the lid, since the crate still carries the Unique. A copied child of a template
    // becomes a root, and it stays in the scene although the returned Ref is dropped at once.
    EXPECT_TRUE(Instantiate(*lid));
    EXPECT_EQ(Scenes::active().RootObjects().size(), roots + 1);
}

TEST_F(InstantiateTest, CopyReadsNullAfterDestroy) {
    const Ref<GameObject> copy = Instantiate(*crate);
    // Taken before the destroy, to show that marking the root also makes links to its children
    // read null.
    const Ref<GameObject> copyLid(&copy->transform().GetChild(0)->gameObject());
    Destroy(copy);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(copyLid);
    EXPECT_TRUE(crate);
    EXPECT_TRUE(lid);
}

}  // namespace
}  // namespace engine
