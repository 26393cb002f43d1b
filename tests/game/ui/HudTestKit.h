#pragma once

// Shared by the HUD tests: the box fixture (settings, items, boxes on a 0.02 s step) plus UI
// templates for counters and containers, built the way the play scene authors them.

#include "game/ui/ContainerBackground.h"
#include "game/ui/ContainersCountersManager.h"
#include "game/ui/CountersContainerBase.h"
#include "game/ui/CountersContainerWithBackground.h"
#include "game/ui/IconTargetCounter.h"

#include "game/items/Item.h"
#include "game/items/TargetBox.h"

#include "tests/game/items/BoxTestKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace hud_test {

/// The parts of a counter template the tests look at.
struct CounterParts {
    engine::Text* text = nullptr;
    engine::CanvasGroup* textGroup = nullptr;
    engine::Image* checkMark = nullptr;
};

class HudFixture : public box_test::BoxFixture {
protected:
    // A UI child with a rectangle; under a template it is part of the template.
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        engine::Ref<engine::GameObject> child = parent.IsTemplate()
                                                    ? engine::GameObject::CreateTemplate(name)
                                                    : engine::GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        child->AddComponent<engine::RectTransform>();
        return *child;
    }

    // A counter template of type T with a group, a quantity label, an icon root and a check mark.
    template <class T>
    T& CounterTemplate(const std::string& name = "Counter") {
        engine::Ref<engine::GameObject> root = engine::GameObject::CreateTemplate(name);
        root->AddComponent<engine::RectTransform>();
        T& counter = root->AddComponent<T>();
        engine::GameObject& groupObject = Child(*root, "Group");
        counter.SetGroup(&groupObject.AddComponent<engine::CanvasGroup>());
        engine::GameObject& label = Child(groupObject, "Quantity");
        counter.SetText(&label.AddComponent<engine::Text>());
        counter.SetTextGroup(&label.AddComponent<engine::CanvasGroup>());
        if constexpr (std::is_base_of_v<IconTargetCounter, T>) {
            counter.SetItemIconRoot(&Child(groupObject, "IconRoot").transform());
            counter.SetCheckMark(
                &Child(groupObject, "Check").template AddComponent<engine::Image>());
        }
        return counter;
    }

    // A container template of type T with a counters root and, when asked, a backdrop.
    template <class T>
    T& ContainerTemplate(TargetCounterBase& counterTemplate, bool withBackground = false,
                         const std::string& name = "Container") {
        engine::Ref<engine::GameObject> root = engine::GameObject::CreateTemplate(name);
        root->AddComponent<engine::RectTransform>();
        T& container = root->AddComponent<T>();
        container.SetTargetCounterTemplate(&counterTemplate);
        container.SetContainerCountersRoot(
            dynamic_cast<engine::RectTransform*>(&Child(*root, "Counters").transform()));
        if (withBackground) {
            engine::GameObject& backdrop = Child(*root, "Background");
            ContainerBackground& background = backdrop.AddComponent<ContainerBackground>();
            background.SetGroup(&backdrop.AddComponent<engine::CanvasGroup>());
            if constexpr (std::is_base_of_v<CountersContainerWithBackground, T>) {
                container.SetContainerBackground(&background);
            }
        }
        return container;
    }

    // A counters host in the scene with one link per given type.
    ContainersCountersManager& Host(std::vector<CountersContainerLink> links) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("CountersHost");
        object->AddComponent<engine::RectTransform>();
        ContainersCountersManager& host = object->AddComponent<ContainersCountersManager>();
        host.SetContainerLinks(std::move(links));
        return host;
    }

    // A target box wanting `samples` (templates), initialised as the level would.
    TargetBox& BoxWanting(const std::vector<Item*>& samples, engine::Vector3 position = {},
                          int idNumber = 900) {
        TargetBox& box = MakeBox<TargetBox>(position, idNumber);
        std::vector<engine::Ref<Item>> wanted;
        for (Item* sample : samples) {
            wanted.emplace_back(sample);
        }
        box.InitWith(wanted);
        return box;
    }

    // A live copy of `sample` collected by `box` as if dropped in.
    void Collect(TargetBox& box, const Item& sample) {
        box.SimulateCollectionOf(Spawn(sample, Away));
    }

    static std::vector<engine::Ref<TargetBox>> Boxes(std::initializer_list<TargetBox*> boxes) {
        std::vector<engine::Ref<TargetBox>> list;
        for (TargetBox* box : boxes) {
            list.emplace_back(box);
        }
        return list;
    }

    // Steps of Dt until `seconds` of game time have passed since the call.
    static void Advance(float seconds) { Steps(static_cast<int>(seconds / Dt + 0.5f)); }
};

}  // namespace hud_test
