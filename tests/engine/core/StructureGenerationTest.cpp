/*
 * Checks a counter that tells whether the object structure has changed since it was last read.
 * Each case builds a fresh tree, reads the counter, makes a change and reads it again. Creating,
 * destroying, reparenting, reordering, cloning and adding a scene must give a different value,
 * while activation, enabling and a local position must not. Destruction has to show twice: when
 * the object is marked, and again when the frame's teardown runs.
 */
#include "engine/core/StructureGeneration.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Marker : public Behaviour {};

class StructureGenerationTest : public test::EngineFixture {
protected:
    // A parent with two children, the second carrying a marker, made fresh for each case.
    struct Tree {
        GameObject* parent;
        GameObject* first;
        GameObject* second;
    };
    Tree MakeTree() {
        GameObject& parent = *GameObject::Create("Parent");
        GameObject& first = *GameObject::Create("First");
        GameObject& second = *GameObject::Create("Second");
        first.transform().SetParent(&parent.transform());
        second.transform().SetParent(&parent.transform());
        second.AddComponent<Marker>();
        return {&parent, &first, &second};
    }
};

TEST_F(StructureGenerationTest, MovesOnEveryChangeOfWhatAFindWouldWalk) {
    struct Case {
        const char* name;
        void (*change)(const Tree&);
    };
    const Case cases[] = {
        {"object made", [](const Tree&) { GameObject::Create("New"); }},
        {"component added", [](const Tree& t) { t.first->AddComponent<Marker>(); }},
        {"object destroyed", [](const Tree& t) { Destroy(t.first); }},
        {"component destroyed", [](const Tree& t) { Destroy(t.second->GetComponent<Marker>()); }},
        {"object moved to the root",
         [](const Tree& t) { t.second->transform().SetParent(nullptr); }},
        {"sibling order changed", [](const Tree& t) { t.second->transform().SetSiblingIndex(0); }},
        {"clone made", [](const Tree& t) { Instantiate(*t.parent); }},
        {"scene made", [](const Tree&) { Scenes::Create("Extra"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tree tree = MakeTree();
        // Read after MakeTree, since creating and parenting the tree are themselves changes that
        // move the counter.
        const std::uint64_t before = StructureGeneration();
        c.change(tree);
        // Asks for a different value, not for a step of one, so a change may move the counter more
        // than once.
        EXPECT_NE(StructureGeneration(), before);
        Destroy(tree.parent);
        // Destroy leaves the teardown to the end of the frame, so the step finishes it before the
        // next case builds its tree.
        Engine::Step(0.02f);
    }
}

TEST_F(StructureGenerationTest, TeardownAtTheEndOfTheFrameMovesItAgain) {
    const Tree tree = MakeTree();
    Destroy(tree.second->GetComponent<Marker>());
    Destroy(tree.first);
    // Taken after both Destroy calls, so a difference below comes from the teardown in the step
    // and not from the marking.
    const std::uint64_t marked = StructureGeneration();
    Engine::Step(0.02f);
    EXPECT_NE(StructureGeneration(), marked);
}

TEST_F(StructureGenerationTest, ActivationAndEnablingLeaveItAlone) {
    const Tree tree = MakeTree();
    const std::uint64_t before = StructureGeneration();
    tree.first->SetActive(false);
    tree.second->GetComponent<Marker>()->SetEnabled(false);
    tree.first->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(StructureGeneration(), before);
}

}  // namespace
}  // namespace engine
