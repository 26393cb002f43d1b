/*
 * Checks how game objects are created, activated, parented, searched, tagged and destroyed, and
 * how their components react. Small component types defined here give the lookups a base, a
 * subtype, a behaviour and an interface to tell apart. Tests on hooks add a HookRecorder that
 * writes to the fixture's trace, and TakeTrace hands over what was recorded since the last take.
 * Most lookup tests compare label texts, with BuildLookupTree giving the searches through children
 * and parents a common tree with an inactive branch.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/UsageError.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::HookRecorder;
using test::HookTrace;

/// A plain component with a label, for lookups.
class Label : public Component {
public:
    // The default text lets AddComponent and GetOrAddComponent create a label without arguments.
    // Inside the initializer, the inner `text` is the parameter, which hides the member.
    explicit Label(std::string text = {}) : text(std::move(text)) {}
    std::string text;
};

/// A subtype of Label, to check that lookups take subtypes in component order.
class FancyLabel : public Label {
public:
    using Label::Label;
};

/// A behaviour for lookups that skip disabled behaviours.
class Toggle : public Behaviour {};

/// An interface a component carries beside its base, as event handlers do.
class Tappable {
public:
    virtual ~Tappable() = default;
    // Each implementation returns a different text, so a test can tell which component answered.
    virtual std::string Tap() const = 0;
};

/// A label that can be tapped: the interface sits after the component base.
class TappableLabel : public Label, public Tappable {
public:
    using Label::Label;
    // Reads a member of the Label part through a call on the Tappable part, so it gives the right
    // text just when the lookup returned a correctly adjusted pointer.
    std::string Tap() const override { return "label " + text; }
};

/// A behaviour that can be tapped.
class TappableToggle : public Toggle, public Tappable {
public:
    std::string Tap() const override { return "toggle"; }
};

/// A transform subtype, as a rect transform is.
class WideTransform : public Transform {};

class GameObjectTest : public test::EngineFixture {
protected:
    // A child of `parent` made the way game code does it: create, then parent.
    static Ref<GameObject> CreateChild(const std::string& name, GameObject& parent) {
        // The new object starts as an active root and moves under the parent afterwards, so an
        // inactive parent takes effect at the SetParent call.
        const Ref<GameObject> child = GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }

    // root (Label "root") > middle (inactive, Label "middle") > leaf (Label "leaf"), plus a
    // second child of root, side (Label "side").
    struct LookupTree {
        Ref<GameObject> root;
        Ref<GameObject> middle;
        Ref<GameObject> leaf;
        Ref<GameObject> side;
    };
    // Builds the tree and switches middle off as the last step. Leaf keeps its own active flag but
    // is inactive in the hierarchy, so searches can be checked against both kinds of inactive
    // object, while root and side stay active.
    static LookupTree BuildLookupTree() {
        LookupTree tree;
        tree.root = GameObject::Create("root");
        tree.root->AddComponent<Label>("root");
        tree.middle = CreateChild("middle", *tree.root);
        tree.middle->AddComponent<Label>("middle");
        tree.leaf = CreateChild("leaf", *tree.middle);
        tree.leaf->AddComponent<Label>("leaf");
        tree.side = CreateChild("side", *tree.root);
        tree.side->AddComponent<Label>("side");
        tree.middle->SetActive(false);
        return tree;
    }

    // Turns a lookup result into texts, so a failed comparison prints names instead of addresses.
    // Order is kept, and no pointer in the list may be null.
    static std::vector<std::string> Texts(const std::vector<Label*>& labels) {
        std::vector<std::string> texts;
        for (const Label* label : labels) {
            texts.push_back(label->text);
        }
        return texts;
    }

    // Maps a failed lookup to "none", so a missing label shows up as a text mismatch and not as a
    // null dereference.
    static std::string TextOf(const Label* label) { return label ? label->text : "none"; }
};

TEST_F(GameObjectTest, CreateGivesAnActiveRootWithAnIdentityTransform) {
    const Ref<GameObject> go = GameObject::Create("crate");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->name(), "crate");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(go->scene(), &Scenes::active());
    EXPECT_FALSE(go->IsTemplate());
    EXPECT_EQ(go->tag(), "Untagged");
    EXPECT_EQ(go->layer(), 0);
    EXPECT_EQ(go->transform().parent(), nullptr);
    EXPECT_TRUE(test::Near(go->transform().position(), Vector3::zero()));
    EXPECT_TRUE(test::Near(go->transform().rotation(), Quaternion::identity()));
    EXPECT_TRUE(test::Near(go->transform().localScale(), Vector3::one()));
    const std::vector<GameObject*> roots = Scenes::active().RootObjects();
    // Must hold before back() is called, which is undefined on an empty vector. The new object is
    // expected last among the roots.
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(roots.back(), go.get());
    const std::vector<Component*> components = go->components();
    // A new object carries its transform and nothing else.
    ASSERT_EQ(components.size(), 1u);
    EXPECT_EQ(components.front(), &go->transform());
}

TEST_F(GameObjectTest, CreateInAGivenScene) {
    Scene& other = Scenes::Create("Other");
    const Ref<GameObject> go = GameObject::Create("there", &other);
    EXPECT_EQ(go->scene(), &other);
    // Equality with a one-element list also shows that the new scene holds no other roots.
    EXPECT_EQ(other.RootObjects(), std::vector<GameObject*>{go.get()});
}

TEST_F(GameObjectTest, AddComponentWakesAndEnablesInsideTheCall) {
    const Ref<GameObject> go = GameObject::Create("host");
    HookRecorder& recorder = go->AddComponent<HookRecorder>(trace, "host");
    // The trace is read with no engine step in between, so both hooks must have run inside
    // AddComponent. Starting is a separate, later stage, as the hasStarted check shows.
    EXPECT_EQ(TakeTrace(), (HookTrace{"host.Awake", "host.OnEnable"}));
    EXPECT_TRUE(recorder.hasAwoken());
    EXPECT_TRUE(recorder.isActiveAndEnabled());
    EXPECT_FALSE(recorder.hasStarted());
    EXPECT_EQ(&recorder.gameObject(), go.get());
}

// Awake waits for the first activation in the hierarchy; an inactive ancestor holds it back too.
TEST_F(GameObjectTest, AddComponentOnAnInactiveObjectWakesAtActivation) {
    struct Case {
        const char* name;
        bool deactivateParent;
    };
    for (const Case c : {Case{"inactive self", false}, Case{"inactive parent", true}}) {
        SCOPED_TRACE(c.name);
        const Ref<GameObject> parent = GameObject::Create("parent");
        const Ref<GameObject> go = CreateChild("host", *parent);
        // The object whose flag is toggled: the host itself or its parent. The expected hooks are
        // the same for both, since what counts is activity in the hierarchy.
        GameObject& switched = c.deactivateParent ? *parent : *go;
        switched.SetActive(false);
        go->AddComponent<HookRecorder>(trace, "host");
        // No hook may run while the host is inactive, not even Awake.
        EXPECT_TRUE(TakeTrace().empty());
        EXPECT_FALSE(go->activeInHierarchy());
        switched.SetActive(true);
        EXPECT_EQ(TakeTrace(), (HookTrace{"host.Awake", "host.OnEnable"}));
        // A second round of off and on shows that Awake belongs to the first activation alone;
        // later ones give just OnDisable and OnEnable.
        switched.SetActive(false);
        switched.SetActive(true);
        EXPECT_EQ(TakeTrace(), (HookTrace{"host.OnDisable", "host.OnEnable"}));
    }
}

TEST_F(GameObjectTest, SetActiveFalseDisablesTheWholeTreeTopDown) {
    const Ref<GameObject> parent = GameObject::Create("parent");
    parent->AddComponent<HookRecorder>(trace, "parent");
    const Ref<GameObject> child = CreateChild("child", *parent);
    child->AddComponent<HookRecorder>(trace, "child");
    // Throws away the hooks from adding the two recorders, so the next take holds just what
    // SetActive causes.
    TakeTrace();
    parent->SetActive(false);
    EXPECT_EQ(TakeTrace(), (HookTrace{"parent.OnDisable", "child.OnDisable"}));
    // Deactivating the parent leaves the child's own flag alone. That is why activating the parent
    // again brings the child back without a call on the child.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(TakeTrace(), (HookTrace{"parent.OnEnable", "child.OnEnable"}));
}

TEST_F(GameObjectTest, ReparentingChangesActivityInTheHierarchyInsideTheCall) {
    const Ref<GameObject> off = GameObject::Create("off");
    off->SetActive(false);
    const Ref<GameObject> on = GameObject::Create("on");
    const Ref<GameObject> go = CreateChild("mover", *off);
    go->AddComponent<HookRecorder>(trace, "mover");
    EXPECT_TRUE(TakeTrace().empty());
    // The first move to an active parent counts as the first activation, so Awake comes before
    // OnEnable. The move back under `off` then disables the object without any SetActive call.
    go->transform().SetParent(&on->transform());
    EXPECT_EQ(TakeTrace(), (HookTrace{"mover.Awake", "mover.OnEnable"}));
    go->transform().SetParent(&off->transform());
    EXPECT_EQ(TakeTrace(), HookTrace{"mover.OnDisable"});
    EXPECT_FALSE(go->activeInHierarchy());
}

// activeInHierarchy is kept per object; every change above an object must show in it.
TEST_F(GameObjectTest, ActiveInHierarchyFollowsEveryChangeAbove) {
    struct Case {
        const char* name;
        // Returns the object to check because the rows that copy the tree must ask about the
        // copy's leaf, not the original one.
        std::function<GameObject&(GameObject& root, GameObject& leaf)> change;  // the object to ask
        bool expected;
    };
    const Case cases[] = {
        {"root deactivated",
         [](GameObject& root, GameObject& leaf) -> GameObject& {
             root.SetActive(false);
             return leaf;
         },
         false},
        {"root deactivated and activated again",
         [](GameObject& root, GameObject& leaf) -> GameObject& {
             root.SetActive(false);
             root.SetActive(true);
             return leaf;
         },
         true},
        {"moved under an inactive object",
         [](GameObject&, GameObject& leaf) -> GameObject& {
             // The answer is read after this local Ref has gone, so the row relies on the object
             // outliving it.
             const Ref<GameObject> off = GameObject::Create("off");
             off->SetActive(false);
             leaf.transform().SetParent(&off->transform());
             return leaf;
         },
         false},
        {"moved out from under an inactive root",
         [](GameObject& root, GameObject& leaf) -> GameObject& {
             root.SetActive(false);
             // The leaf's own flag was on all along, so leaving the inactive root makes it active
             // again as a root of its own.
             leaf.transform().SetParent(nullptr);
             return leaf;
         },
         true},
        {"copied under an inactive object",
         [](GameObject& root, GameObject&) -> GameObject& {
             const Ref<GameObject> off = GameObject::Create("off");
             off->SetActive(false);
             // The original tree is fully active here, so the copy's inactivity has to come from
             // the new parent. The two GetChild(0) calls walk from the copied root through its
             // middle to its leaf.
             return Instantiate(root, &off->transform())
                 ->transform()
                 .GetChild(0)
                 ->GetChild(0)
                 ->gameObject();
         },
         false},
        {"copy of a tree with an inactive middle",
         [](GameObject& root, GameObject& leaf) -> GameObject& {
             // The leaf's parent is middle. Its flag is copied with the tree, so the copied leaf
             // is inactive although the copied root is active.
             leaf.transform().parent()->gameObject().SetActive(false);
             return Instantiate(root)->transform().GetChild(0)->GetChild(0)->gameObject();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new three-level tree, because the changes would otherwise carry over to
        // the next row.
        const Ref<GameObject> root = GameObject::Create("root");
        const Ref<GameObject> middle = CreateChild("middle", *root);
        const Ref<GameObject> leaf = CreateChild("leaf", *middle);
        // Makes sure that the leaf starts active, so a result of false is due to the change under
        // test.
        ASSERT_TRUE(leaf->activeInHierarchy());
        EXPECT_EQ(c.change(*root, *leaf).activeInHierarchy(), c.expected);
    }
}

TEST_F(GameObjectTest, GetComponentTakesAnEarlierSubtypeBeforeALaterExactType) {
    const Ref<GameObject> go = GameObject::Create("labels");
    FancyLabel& fancy = go->AddComponent<FancyLabel>("fancy");
    Label& plain = go->AddComponent<Label>("plain");
    // Component order decides, not closeness of type: the FancyLabel was added first and is a
    // Label, so it wins over the exact Label after it.
    EXPECT_EQ(go->GetComponent<Label>(), &fancy);
    EXPECT_EQ(go->GetComponent<FancyLabel>(), &fancy);
    EXPECT_EQ(go->GetComponent<Toggle>(), nullptr);
    EXPECT_EQ(go->GetComponents<Label>(), (std::vector<Label*>{&fancy, &plain}));
    // A lookup called on a component searches the object that the component belongs to, and so
    // finds its siblings and itself.
    EXPECT_EQ(fancy.GetComponent<Transform>(), &go->transform());
    EXPECT_EQ(plain.GetComponents<Label>(), (std::vector<Label*>{&fancy, &plain}));
}

// Each exact type answers "is it a T" for itself; an interface comes back as its own part.
TEST_F(GameObjectTest, GetComponentFindsInterfacesAndTellsTypesApart) {
    const Ref<GameObject> go = GameObject::Create("mixed");
    go->AddComponent<Label>("plain");
    go->AddComponent<TappableLabel>("tappable");
    go->AddComponent<TappableToggle>();
    EXPECT_EQ(TextOf(go->GetComponent<Label>()), "plain");
    EXPECT_EQ(go->GetComponent<FancyLabel>(), nullptr);
    // Tappable is not derived from Component and lies after the Label base inside the object, so
    // the lookup must return the address of that part and not of the component.
    const Tappable* first = go->GetComponent<Tappable>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Tap(), "label tappable");
    std::vector<std::string> taps;
    for (const Tappable* tappable : go->GetComponents<Tappable>()) {
        taps.push_back(tappable->Tap());
    }
    EXPECT_EQ(taps, (std::vector<std::string>{"label tappable", "toggle"}));
    // Of the three added components just TappableToggle is a Behaviour; the two labels derive from
    // Component directly.
    EXPECT_EQ(go->GetComponents<Behaviour>().size(), 1u);
    EXPECT_EQ(go->GetComponents<Component>().size(), 4u);  // the transform first

    // A second object with a different subtype checks that the answers found for the types above
    // are not reused for FancyLabel, which is a Label but not Tappable.
    const Ref<GameObject> other = GameObject::Create("plain only");
    other->AddComponent<FancyLabel>("fancy");
    EXPECT_EQ(other->GetComponent<Tappable>(), nullptr);
    EXPECT_EQ(TextOf(other->GetComponent<FancyLabel>()), "fancy");
}

TEST_F(GameObjectTest, GetComponentsLooksAtThisObjectOnly) {
    const Ref<GameObject> parent = GameObject::Create("parent");
    Label& own = parent->AddComponent<Label>("own");
    // Without this label on the child, the test could not tell a search of one object from a
    // search of the tree.
    CreateChild("child", *parent)->AddComponent<Label>("child's");
    EXPECT_EQ(parent->GetComponents<Label>(), std::vector<Label*>{&own});
}

TEST_F(GameObjectTest, DestroyedComponentIsSkippedAtOnce) {
    const Ref<GameObject> go = GameObject::Create("host");
    Label& first = go->AddComponent<Label>("first");
    Label& second = go->AddComponent<Label>("second");
    // From here on `first` must not be used. The checks below run before any engine step, so
    // lookups have to leave out a component as soon as Destroy is called on it.
    Destroy(&first);
    EXPECT_EQ(go->GetComponent<Label>(), &second);
    EXPECT_EQ(go->GetComponents<Label>(), std::vector<Label*>{&second});
    EXPECT_EQ(go->components().size(), 2u);  // the transform and `second`
    // Lets the engine run a step and asks again, to show that the remaining label is still found
    // afterwards.
    Engine::Step(0.01);
    EXPECT_EQ(go->GetComponent<Label>(), &second);
}

TEST_F(GameObjectTest, GetOrAddComponentTwiceAddsOnce) {
    const Ref<GameObject> go = GameObject::Create("host");
    Label& first = go->GetOrAddComponent<Label>();
    Label& second = go->GetOrAddComponent<Label>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(go->GetComponents<Label>().size(), 1u);
    // An existing subtype counts.
    const Ref<GameObject> other = GameObject::Create("other");
    FancyLabel& fancy = other->AddComponent<FancyLabel>();
    // The address must be that of the FancyLabel, which shows that no plain Label was added beside
    // it.
    EXPECT_EQ(&other->GetOrAddComponent<Label>(), &fancy);
}

TEST_F(GameObjectTest, InChildrenGoesSelfFirstThenDepthFirst) {
    const LookupTree tree = BuildLookupTree();
    const Ref<GameObject>& root = tree.root;
    const Ref<GameObject>& middle = tree.middle;
    using Texts = std::vector<std::string>;
    // The local alias `Texts` hides the fixture's function of that name, so the function is called
    // through `this`. Passing true includes inactive objects, and leaf comes before side because a
    // branch is finished before the next child is visited.
    EXPECT_EQ(this->Texts(root->GetComponentsInChildren<Label>(true)),
              (Texts{"root", "middle", "leaf", "side"}));
    // Leaf is left out as well as middle, since its own flag is on but it is inactive in the
    // hierarchy.
    EXPECT_EQ(this->Texts(root->GetComponentsInChildren<Label>(false)), (Texts{"root", "side"}));
    EXPECT_EQ(this->Texts(middle->GetComponentsInChildren<Label>(false)), Texts{});
    EXPECT_EQ(TextOf(root->GetComponentInChildren<Label>()), "root");
    // Without an argument the search skips inactive objects, and that applies to the object it
    // starts from too.
    EXPECT_EQ(TextOf(middle->GetComponentInChildren<Label>()), "none");
    EXPECT_EQ(TextOf(middle->GetComponentInChildren<Label>(true)), "middle");
    EXPECT_EQ(this->Texts(root->transform().GetComponentsInChildren<Label>()),
              (Texts{"root", "side"}));
}

TEST_F(GameObjectTest, InParentGoesSelfFirstThenAncestors) {
    const LookupTree tree = BuildLookupTree();
    const Ref<GameObject>& leaf = tree.leaf;
    const Ref<GameObject>& side = tree.side;
    EXPECT_EQ(TextOf(side->GetComponentInParent<Label>()), "side");
    EXPECT_EQ(TextOf(leaf->GetComponentInParent<Label>(true)), "leaf");
    // Inactive objects are passed over unless asked for; the active root still counts.
    EXPECT_EQ(TextOf(leaf->GetComponentInParent<Label>()), "root");
    // Takes the nearest label away so that the same search has to climb. No step is needed before
    // the next lookup passes it over.
    Destroy(leaf->GetComponent<Label>());
    // Middle is inactive, so it is found because inactive objects were asked for; the default
    // search above went on to root.
    EXPECT_EQ(TextOf(leaf->GetComponentInParent<Label>(true)), "middle");
    EXPECT_EQ(TextOf(leaf->transform().GetComponentInParent<Label>(true)), "middle");
}

TEST_F(GameObjectTest, LookupsSkipADestroyedChildAtOnce) {
    const LookupTree tree = BuildLookupTree();
    const Ref<GameObject>& root = tree.root;
    const Ref<GameObject>& side = tree.side;
    // Destroying the object must hide its label even from a search that includes inactive objects,
    // and before any engine step.
    Destroy(side);
    EXPECT_EQ(this->Texts(root->GetComponentsInChildren<Label>(true)),
              (std::vector<std::string>{"root", "middle", "leaf"}));
}

TEST_F(GameObjectTest, TagAndLayer) {
    const Ref<GameObject> go = GameObject::Create("tagged");
    go->SetTag("Player");
    EXPECT_TRUE(go->CompareTag("Player"));
    // Tags are compared with regard to case.
    EXPECT_FALSE(go->CompareTag("player"));
    Label& label = go->AddComponent<Label>();
    EXPECT_TRUE(label.CompareTag("Player"));
    go->SetLayer(31);
    EXPECT_EQ(go->layer(), 31);
    // The values on either side of the valid range 0 to 31. A rejected call must leave the layer
    // at 31, so the range is checked before anything is stored.
    for (const int bad : {-1, 32}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(go->SetLayer(bad), UsageError);
        EXPECT_EQ(go->layer(), 31);
    }
}

TEST_F(GameObjectTest, MisuseThrows) {
    const Ref<GameObject> go = GameObject::Create("host");
    // Taken before Destroy, since a Ref may read as empty once its target is destroyed. The object
    // is still reached through this reference afterwards, with no engine step in between.
    GameObject& raw = *go;
    // A transform cannot be destroyed apart from its object, and DestroyImmediate rejects a live
    // object as well as its transform.
    EXPECT_THROW(Destroy(&raw.transform()), UsageError);
    EXPECT_THROW(DestroyImmediate(&raw), UsageError);
    EXPECT_THROW(DestroyImmediate(&raw.transform()), UsageError);
    Destroy(go);
    EXPECT_THROW(raw.AddComponent<Label>(), UsageError);
    // This Label was constructed directly and not through AddComponent, so it belongs to no
    // object. The cast to void marks the result as deliberately unused.
    EXPECT_THROW((void)Label().gameObject(), UsageError);
}

// A game object has one transform, so adding a subtype swaps it in place of the old one. The new
// transform has to take over the parent, the children, the local values and the first place in the
// component list, and references to the old transform become invalid.
TEST_F(GameObjectTest, AddingATransformSubtypeReplacesTheTransform) {
    const Ref<GameObject> parent = GameObject::Create("parent");
    const Ref<GameObject> go = CreateChild("panel", *parent);
    const Ref<GameObject> child = CreateChild("child", *go);
    go->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    go->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // Follows the old transform, so that the test can see it end; the plain reference from
    // transform() could not show this.
    const Ref<Transform> old(go->transform());
    WideTransform& wide = go->AddComponent<WideTransform>();
    EXPECT_FALSE(old);
    EXPECT_EQ(&go->transform(), &wide);
    EXPECT_EQ(go->GetComponent<Transform>(), &wide);
    EXPECT_EQ(go->components().front(), &wide);
    EXPECT_EQ(wide.parent(), &parent->transform());
    // The parent's child list must point to the new transform too, since a stale entry would lead
    // to the replaced one.
    EXPECT_EQ(parent->transform().GetChild(0), &wide);
    ASSERT_EQ(wide.childCount(), 1);
    EXPECT_EQ(child->transform().parent(), &wide);
    EXPECT_TRUE(test::Near(wide.localPosition(), {1.0f, 2.0f, 3.0f}));
    // The child was parented before the panel was scaled and keeps a local scale of 1, so 1 times
    // the panel's 2 gives 2 on each axis. This shows that the child now reads its scale through
    // the new transform.
    EXPECT_TRUE(test::Near(child->transform().lossyScale(), {2.0f, 2.0f, 2.0f}));
}

}  // namespace
}  // namespace engine
