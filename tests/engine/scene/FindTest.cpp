/*
 * Checks which components FindAll and FindFirst return, and in what order, across loaded scenes
 * and the survivors. The tests build small object trees through Make, hang labelled Tag and Switch
 * components on them, and compare the labels that Texts pulls out of the result, so a failure
 * shows readable names in order. Passing true to a search also brings in inactive and disabled
 * components, but not destroyed ones, templates or scenes being unloaded.
 */
#include "engine/scene/Find.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

/// A plain component with a label.
class Tag : public Component {
public:
    explicit Tag(std::string text) : text(std::move(text)) {}
    std::string text;
};

/// A behaviour with a label, for the enabled rule.
class Switch : public Behaviour {
public:
    explicit Switch(std::string text) : text(std::move(text)) {}
    std::string text;
};

// Works for a component type with a public text member and keeps the order of the search, which
// the order checks rely on.
template <class T>
std::vector<std::string> Texts(const std::vector<T*>& found) {
    std::vector<std::string> texts;
    for (const T* item : found) {
        texts.push_back(item->text);
    }
    return texts;
}

using TextList = std::vector<std::string>;

class FindTest : public test::EngineFixture {
protected:
    // With no scene given the object lands in the active scene. The parent is attached after
    // creation, so the object starts as a root and is then moved under it.
    static Ref<GameObject> Make(const std::string& name, Scene* scene = nullptr,
                                GameObject* parent = nullptr) {
        const Ref<GameObject> go = GameObject::Create(name, scene);
        if (parent != nullptr) {
            go->transform().SetParent(&parent->transform());
        }
        return go;
    }
};

TEST_F(FindTest, OrderIsScenesInLoadOrderThenSurvivorsThenRootsDepthFirst) {
    // The survivor is made first so that only the scene order puts it last.
    const Ref<GameObject> keep = Make("keep");
    keep->AddComponent<Tag>("keep");
    SurviveSceneLoads(*keep);
    Scene& second = Scenes::Create("Second");
    const Ref<GameObject> s1 = Make("s1", &second);
    s1->AddComponent<Tag>("s1a");
    s1->AddComponent<Tag>("s1b");
    Make("s1c", &second, s1.get())->AddComponent<Tag>("s1c");
    Make("s2", &second)->AddComponent<Tag>("s2");
    Make("u1")->AddComponent<Tag>("u1");  // in the first scene, made last

    // The scene of u1 was loaded first, so u1 leads although it was made last. Within "Second", s1
    // gives its two tags in the order they were added, then its child s1c, and only then comes the
    // next root, s2.
    EXPECT_EQ(Texts(FindAll<Tag>()), (TextList{"u1", "s1a", "s1b", "s1c", "s2", "keep"}));
    EXPECT_EQ(FindFirst<Tag>()->text, "u1");
    EXPECT_EQ(FindFirst<Switch>(), nullptr);
    EXPECT_TRUE(FindAll<Switch>().empty());
}

TEST_F(FindTest, ActiveMeansActiveInTheHierarchyAndEnabled) {
    const Ref<GameObject> off = Make("off");
    off->AddComponent<Tag>("off tag");
    off->AddComponent<Switch>("off switch");
    // This child is active itself, so it can drop out of the plain search only through its parent.
    Make("under off", nullptr, off.get())->AddComponent<Tag>("under off");
    off->SetActive(false);
    const Ref<GameObject> on = Make("on");
    on->AddComponent<Tag>("on tag");
    on->AddComponent<Switch>("disabled switch").SetEnabled(false);
    on->AddComponent<Switch>("on switch");

    EXPECT_EQ(Texts(FindAll<Tag>()), TextList{"on tag"});
    EXPECT_EQ(Texts(FindAll<Switch>()), TextList{"on switch"});
    EXPECT_EQ(FindFirst<Switch>()->text, "on switch");
    EXPECT_EQ(Texts(FindAll<Tag>(true)), (TextList{"off tag", "under off", "on tag"}));
    // The flag lifts both conditions: "off switch" sits on an inactive object and "disabled
    // switch" is switched off itself.
    EXPECT_EQ(Texts(FindAll<Switch>(true)),
              (TextList{"off switch", "disabled switch", "on switch"}));
    // The enabled rule holds however the type is asked for.
    EXPECT_EQ(FindAll<Behaviour>().size(), 1u);
}

TEST_F(FindTest, FindInTheSameFrameSkipsDestroyedObjectsAndComponents) {
    const Ref<GameObject> marker = Make("marker");
    marker->AddComponent<Tag>("marker");
    // Nothing destroys this child directly; it must vanish from the results along with its parent.
    Make("marker child", nullptr, marker.get())->AddComponent<Tag>("marker child");
    const Ref<GameObject> table = Make("table");
    Tag& cloth = table->AddComponent<Tag>("cloth");
    table->AddComponent<Tag>("legs");

    Destroy(marker);
    // Destroys one component and leaves its object, so "legs" on the same table must still be
    // found.
    Destroy(&cloth);
    EXPECT_EQ(Texts(FindAll<Tag>(true)), TextList{"legs"});
    EXPECT_EQ(FindFirst<Tag>(true)->text, "legs");
    // The earlier checks ran before any frame had passed; this one shows that the answer stays the
    // same after a step.
    Engine::Step(0.01);
    EXPECT_EQ(Texts(FindAll<Tag>(true)), TextList{"legs"});
}

TEST_F(FindTest, TemplatesAndUnloadingScenesAreNotSearched) {
    const Ref<GameObject> crate = GameObject::CreateTemplate("Crate");
    crate->AddComponent<Tag>("template");
    Scene& leaving = Scenes::Create("Leaving");
    Make("leaving", &leaving)->AddComponent<Tag>("leaving");
    // No frame runs after this call, so the scene must drop out of searches as soon as its unload
    // is requested.
    Scenes::UnloadAsync(leaving);
    EXPECT_TRUE(FindAll<Tag>(true).empty());
}

}  // namespace
}  // namespace engine
