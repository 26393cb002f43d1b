#pragma once

#include "game/customers/CustomersOrder.h"
#include "game/customers/MenuBoardPageStatus.h"
#include "game/shared/OrdersCategory.h"
#include "game/shared/TargetSetting.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <memory>
#include <vector>

class Item;
class MenuBoardItem;
class MenuComposer;

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

/// The HUD panel on which the player takes an order: a title and a row of item buttons, one
/// page at a time. Passive: the order controller fills the pages and listens to the picks.
class MenuBoard : public engine::Behaviour {
public:
    using ComposerMaker = std::function<std::unique_ptr<MenuComposer>(CustomersOrder&)>;

    static inline const engine::Vector3 ShowHideShift{0.0f, -600.0f, 0.0f};
    static constexpr float ShowDuration = 0.65f;
    static constexpr float HideDuration = 0.25f;

    // (required id, selected id, page status). On a PartialSelection page both ids are the pick.
    engine::Event<engine::Guid, engine::Guid, MenuBoardPageStatus> ItemSelected;

    // A new composer for the part: the composer aspect of its setting's level type; the
    // limited composer where none is registered or the maker makes none.
    static std::unique_ptr<MenuComposer> GetComposerFor(CustomersOrder& part);
    // Sets only the composer aspect of the setting's level type; a later maker replaces it.
    static void RegisterComposer(TargetSetting setting, ComposerMaker maker);
    static void UnregisterComposer(TargetSetting setting);

    // Scene wiring; the board listens to the buttons from its wake on.
    void SetParts(engine::CanvasGroup* group, engine::Text* title,
                  std::vector<MenuBoardItem*> items);
    const std::vector<engine::Ref<MenuBoardItem>>& Items() const { return _items; }
    // The board's rectangle, moved by the HUD around the banner.
    engine::RectTransform* RectTransform() const;

    // Title, target, status and buttons of one page; the page then waits for one pick.
    void FillPage(MenuComposer& composer, Item& targetItem,
                  const CustomersOrder::ItemList& allTargets, OrdersCategory category, int page);
    const engine::Guid& TargetItemId() const { return _targetItemId; }
    MenuBoardPageStatus PageStatus() const { return _pageStatus; }
    bool IsWaitingForPick() const { return waitingForPick_; }

    // Slides in after the delay (activated when the slide starts), interactable at its end.
    void Show(float delay);
    // Slides out at once and is deactivated at the end; non-interactable from the call.
    void Hide();
    void SetBoardInteractable(bool value);

    void Awake() override;

private:
    void ListenToItems();
    void StopListeningToItems();
    void OnItemSelected(engine::Guid itemId);

    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Text> _title;
    std::vector<engine::Ref<MenuBoardItem>> _items;
    engine::Guid _targetItemId;
    MenuBoardPageStatus _pageStatus = MenuBoardPageStatus::MainItem;
    // Set by FillPage, cleared by the first pick: a second tap on one page reports nothing.
    bool waitingForPick_ = false;
    bool listening_ = false;
};
