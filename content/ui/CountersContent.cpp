/*
 * Registers builders for the target counters and for the containers that arrange them, then links
 * each container type to a loaded container. A container loads its counter template by name while
 * it is being built, and CounterLinks loads the containers in the same way, so
 * RegisterCounterTemplates has to run before CounterLinks. Both kinds of template are put together
 * by shared function templates, which differ only in component type and a few layout flags. A name
 * that yields no object, or an object without the wanted component, gives a null pointer.
 */
#include "content/ui/UiParts.h"

#include "content/ui/UiKit.h"

#include "game/ui/CombinedCountersContainer.h"
#include "game/ui/ContainerBackground.h"
#include "game/ui/ContainersCountersManager.h"
#include "game/ui/CountersContainerBase.h"
#include "game/ui/DrinksTargetCounter.h"
#include "game/ui/IconTargetCounter.h"
#include "game/ui/JointedCountersContainer.h"
#include "game/ui/SingleCountersContainer.h"
#include "game/ui/SingleTargetContainer.h"

#include "game/items/Item.h"
#include "game/shared/Layers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <type_traits>

namespace content::ui {
namespace {

// Each name serves both as registration key and as load key, so both uses go through the same
// constant.
constexpr const char* IconCounterName = "HudCounter_Icon";
constexpr const char* DrinksCounterName = "HudCounter_Drinks";
constexpr const char* SingleCounterName = "HudCounter_Single";
constexpr const char* JointedName = "HudContainer_Jointed";
constexpr const char* CombinedName = "HudContainer_Combined";
constexpr const char* DrinksName = "HudContainer_Drinks";
constexpr const char* SingleName = "HudContainer_Single";

constexpr engine::Vector2 CounterSize{150.0f, 170.0f};
constexpr engine::Color CounterBack{1.0f, 1.0f, 1.0f, 0.9f};
constexpr engine::Color CheckGreen{0.25f, 0.8f, 0.3f, 1.0f};

// Group, backdrop, item icon root, quantity label and check mark, as every icon counter has.
void BuildIconCounter(IconTargetCounter& counter) {
    engine::GameObject& root = counter.gameObject();
    // Relies on the RectTransform being there already; CounterTemplate adds it before the counter
    // component.
    root.GetComponent<engine::RectTransform>()->SetSizeDelta(CounterSize);
    // Everything visible hangs under this object, so its CanvasGroup fades the whole counter at
    // once.
    engine::GameObject& groupObject = Stretched(root, "Group");
    counter.SetGroup(&groupObject.AddComponent<engine::CanvasGroup>());
    Picture(groupObject, "Back", {{0.5f, 0.5f}, {}, CounterSize}, CounterBack);
    engine::GameObject& icon = Rect(groupObject, "IconRoot", {{0.5f, 0.5f}, {0.0f, 15.0f}});
    // The scale sits on the root, so an item placed under it takes the icon size without being
    // changed itself.
    icon.transform().SetLocalScale(engine::Vector3::one() * ItemIconScale);
    counter.SetItemIconRoot(&icon.transform());
    engine::Text& quantity =
        Label(groupObject, "Quantity", {{0.5f, 0.0f}, {0.0f, 25.0f}, {140.0f, 50.0f}}, "", 40);
    counter.SetText(&quantity);
    // A second group, nested in the first, lets the quantity fade on its own while the icon and
    // backdrop stay.
    counter.SetTextGroup(&quantity.gameObject().AddComponent<engine::CanvasGroup>());
    engine::Image& check =
        Picture(groupObject, "Check", {{1.0f, 1.0f}, {-20.0f, -20.0f}, {56.0f, 56.0f}}, CheckGreen);
    counter.SetCheckMark(&check);
}

// T must derive from IconTargetCounter, since the new component is passed on as one; the parts are
// therefore the same for all three counter kinds.
template <class T>
void CounterTemplate(engine::GameObject& root) {
    root.SetLayer(Layers::UI);
    root.AddComponent<engine::RectTransform>();
    BuildIconCounter(root.AddComponent<T>());
}

template <class T>
T* LoadTemplate(const char* name) {
    engine::GameObject* go = engine::Resources::Load<engine::GameObject>(name);
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

// Stretched over the host; the counters root is a centred row near the top, with a backdrop
// behind it for the kinds that have one.
template <class T>
T& Container(engine::GameObject& root, const char* counterName, bool row, bool withBackground) {
    root.SetLayer(Layers::UI);
    Stretch(root.AddComponent<engine::RectTransform>());
    T& container = root.AddComponent<T>();
    // Created before the counters root, so it is drawn behind it. At 900 by 210 against 880 by 190
    // it shows a 10-unit border on each side of the row.
    if (withBackground) {
        engine::GameObject& backdrop =
            Rect(root, "Background", {{0.5f, 1.0f}, {0.0f, -330.0f}, {900.0f, 210.0f}});
        auto& image = backdrop.AddComponent<engine::Image>();
        image.SetColor(PanelColor);
        image.SetRaycastTarget(false);
        auto& background = backdrop.AddComponent<ContainerBackground>();
        background.SetGroup(&backdrop.AddComponent<engine::CanvasGroup>());
        // The setter is called only for types derived from CountersContainerWithBackground; for
        // others the branch is discarded at compile time, so they need not have it.
        if constexpr (std::is_base_of_v<CountersContainerWithBackground, T>) {
            container.SetContainerBackground(&background);
        }
    }
    // Without a row the root covers the whole container, and no layout group moves the counters
    // placed in it.
    engine::GameObject& counters =
        row ? Rect(root, "Counters", {{0.5f, 1.0f}, {0.0f, -330.0f}, {880.0f, 190.0f}})
            : Stretched(root, "Counters");
    if (row) {
        auto& layout = counters.AddComponent<engine::HorizontalLayoutGroup>();
        layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
        // Five 150-unit counters fit the 880-unit row: 5 × 150 plus 4 gaps of 20 is 830. Six would
        // need 1000.
        layout.SetSpacing(20.0f);
        // With control and expansion off, the group only positions the counters and each keeps the
        // size its own template gave it.
        layout.SetChildControlWidth(false);
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
    }
    container.SetContainerCountersRoot(counters.GetComponent<engine::RectTransform>());
    container.SetTargetCounterTemplate(LoadTemplate<TargetCounterBase>(counterName));
    return container;
}

}  // namespace

void RegisterCounterTemplates() {
    engine::TemplateRegistry::Register(IconCounterName, &CounterTemplate<IconTargetCounter>);
    engine::TemplateRegistry::Register(DrinksCounterName, &CounterTemplate<DrinksTargetCounter>);
    engine::TemplateRegistry::Register(SingleCounterName, &CounterTemplate<SingleTargetContainer>);
    // Over each box, where the game camera sees it.
    engine::TemplateRegistry::Register(JointedName, [](engine::GameObject& root) {
        Container<JointedCountersContainer>(root, IconCounterName, false, false);
    });
    engine::TemplateRegistry::Register(CombinedName, [](engine::GameObject& root) {
        Container<CombinedCountersContainer>(root, IconCounterName, true, true);
    });
    // Same container type and layout as Combined; only the counter template differs.
    engine::TemplateRegistry::Register(DrinksName, [](engine::GameObject& root) {
        Container<CombinedCountersContainer>(root, DrinksCounterName, true, true);
    });
    engine::TemplateRegistry::Register(SingleName, [](engine::GameObject& root) {
        Container<SingleCountersContainer>(root, SingleCounterName, true, true);
    });
}

// Loading by the base type lets one list hold different container classes. Several types share a
// pointer: Combined, Horror, Burger and CombinedStage2 all refer to one template, so a change to
// it shows in all four. A failed load is stored as null and not dropped.
std::vector<CountersContainerLink> CounterLinks() {
    auto* jointed = LoadTemplate<CountersContainerBase>(JointedName);
    auto* combined = LoadTemplate<CountersContainerBase>(CombinedName);
    auto* drinks = LoadTemplate<CountersContainerBase>(DrinksName);
    auto* single = LoadTemplate<CountersContainerBase>(SingleName);
    // None has no row: the refrigerator shows no counters. The scales' weight counter is built
    // per box, so its levels take the Jointed container.
    return {
        {UIContainerType::Jointed, jointed},         {UIContainerType::Combined, combined},
        {UIContainerType::Drinks, drinks},           {UIContainerType::Horror, combined},
        {UIContainerType::Scales, jointed},          {UIContainerType::Burger, combined},
        {UIContainerType::CombinedStage2, combined}, {UIContainerType::Single, single},
    };
}

}  // namespace content::ui
