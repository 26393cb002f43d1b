/*
 * Checks how canvas groups along a parent chain combine into one state for a node. The fixture
 * builds small named hierarchies, and CanvasGroup::Combined is then asked about single nodes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace engine {
namespace {

class CanvasGroupTest : public test::EngineFixture {
protected:
    // The parent must have been created before its child, because nodes.at throws for an unknown
    // name. An empty parent name leaves the object at the top level.
    GameObject& Node(const std::string& name, const std::string& parent = "") {
        const Ref<GameObject> go = GameObject::Create(name);
        if (!parent.empty()) {
            go->transform().SetParent(&nodes.at(parent)->transform(), false);
        }
        nodes[name] = go.get();
        return *go;
    }

    static CanvasGroup& Group(GameObject& go, float alpha, bool interactable, bool blocks,
                              bool ignoreParents = false) {
        CanvasGroup& group = go.AddComponent<CanvasGroup>();
        group.SetAlpha(alpha);
        group.SetInteractable(interactable);
        group.SetBlocksRaycasts(blocks);
        group.SetIgnoreParentGroups(ignoreParents);
        return group;
    }

    std::map<std::string, GameObject*> nodes;
};

struct ChainCase {
    const char* node;
    float alpha;
    bool interactable;
    bool blocksRaycasts;
};

// Alpha multiplies down the chain, while the two flags hold only if every group that counts allows
// them. Menu gets 0.5 * 0.5 = 0.25, and Row, having no group, passes that on. Popup starts afresh
// at 0.8, so Label gets 0.8 * 0.5 = 0.4 and is interactable despite Menu, but inherits the refusal
// to block. Faded keeps 0.25 because its disabled group is skipped.
TEST_F(CanvasGroupTest, GroupsChainDownUntilOneIgnoresItsParents) {
    // Root (0.5) > Menu (0.5, not interactable) > Row (none) > Popup (ignores parents, 0.8,
    // not blocking) > Label (0.5); Menu > Faded (a disabled group of alpha 0).
    Group(Node("Root"), 0.5f, true, true);
    Group(Node("Menu", "Root"), 0.5f, false, true);
    Node("Row", "Menu");
    Group(Node("Popup", "Row"), 0.8f, true, false, true);
    Group(Node("Label", "Popup"), 0.5f, true, true);
    Group(Node("Faded", "Menu"), 0.0f, true, false).SetEnabled(false);

    const ChainCase cases[] = {
        {"Root", 0.5f, true, true},   {"Menu", 0.25f, false, true}, {"Row", 0.25f, false, true},
        {"Popup", 0.8f, true, false}, {"Label", 0.4f, true, false}, {"Faded", 0.25f, false, true},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.node);
        const CanvasGroupState state = CanvasGroup::Combined(*nodes.at(c.node));
        EXPECT_FLOAT_EQ(state.alpha, c.alpha);
        EXPECT_EQ(state.interactable, c.interactable);
        EXPECT_EQ(state.blocksRaycasts, c.blocksRaycasts);
    }
}

TEST_F(CanvasGroupTest, AlphaIsClamped) {
    CanvasGroup& group = Group(Node("Root"), 1.5f, true, true);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    group.SetAlpha(-0.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

}  // namespace
}  // namespace engine
