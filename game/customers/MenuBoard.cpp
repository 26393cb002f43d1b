/*
 * Runs the order-taking panel one page at a time. FillPage asks a composer for the page's status
 * and items, loads the buttons and arms a single pick; a tapped button then reports through
 * OnItemSelected, which disarms the page and raises the board's ItemSelected. Composers come from
 * the level type registry, with the limited one as the default. Show and Hide run tweens that may
 * outlast the board, so their callbacks hold Refs and check them first.
 */
#include "game/customers/MenuBoard.h"

#include "game/customers/CategoryNames.h"
#include "game/customers/LimitedMenuComposer.h"
#include "game/customers/MenuBoardItem.h"
#include "game/customers/MenuComposer.h"
#include "game/flow/LevelTypeRegistry.h"
#include "game/items/Item.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

using PlexaTools::Extensions::TweenPresets;

std::unique_ptr<MenuComposer> MenuBoard::GetComposerFor(CustomersOrder& part) {
    const ComposerMaker maker = LevelTypeRegistry::For(part.Setting()).makeComposer;
    if (maker) {
        // A maker may decline by returning null, and the part then gets the default composer
        // below.
        if (std::unique_ptr<MenuComposer> made = maker(part)) {
            return made;
        }
    }
    return std::make_unique<LimitedMenuComposer>(part);
}

void MenuBoard::RegisterComposer(TargetSetting setting, ComposerMaker maker) {
    // Only this one field of the registry row is written, so the other aspects of the level type
    // stay as they were.
    LevelTypeRegistry::Row(setting).makeComposer = std::move(maker);
}

void MenuBoard::UnregisterComposer(TargetSetting setting) {
    LevelTypeRegistry::Row(setting).makeComposer = nullptr;
}

void MenuBoard::SetParts(engine::CanvasGroup* group, engine::Text* title,
                         std::vector<MenuBoardItem*> items) {
    // Remembers whether the board has woken. Before Awake the buttons are only stored, and Awake
    // subscribes to them; after it the new ones must be subscribed here.
    const bool wasListening = listening_;
    // Must run before _items is replaced, because unsubscribing walks the old list; otherwise
    // buttons that were dropped would still report to this board.
    StopListeningToItems();
    _group = group;
    _title = title;
    _items.assign(items.begin(), items.end());
    if (wasListening) {
        ListenToItems();
    }
}

engine::RectTransform* MenuBoard::RectTransform() const {
    // Null when the object carries a plain transform instead of a rectangle.
    return dynamic_cast<engine::RectTransform*>(&transform());
}

void MenuBoard::Awake() {
    ListenToItems();
}

void MenuBoard::ListenToItems() {
    for (const engine::Ref<MenuBoardItem>& item : _items) {
        if (MenuBoardItem* live = item.get()) {
            live->ItemSelected.Subscribe(*this, &MenuBoard::OnItemSelected);
        }
    }
    listening_ = true;
}

void MenuBoard::StopListeningToItems() {
    if (!listening_) {
        return;
    }
    for (const engine::Ref<MenuBoardItem>& item : _items) {
        if (MenuBoardItem* live = item.get()) {
            live->ItemSelected.Unsubscribe(*this, &MenuBoard::OnItemSelected);
        }
    }
    listening_ = false;
}

void MenuBoard::FillPage(MenuComposer& composer, Item& targetItem,
                         const CustomersOrder::ItemList& allTargets, OrdersCategory category,
                         int page) {
    if (engine::Text* title = _title.get()) {
        title->SetText(std::string(CategoryNames::GetFor(category)));
    }
    _targetItemId = targetItem.Id();
    _pageStatus = composer.GetStatusFor(page);
    // The composer is told how many button slots exist, counting slots whose button is missing.
    const std::vector<Item*> offered =
        composer.GetMenuBoardItems(static_cast<int>(_items.size()), targetItem, allTargets, page);
    const bool force3D = composer.Force3DOnPage(page);
    // Button i shows offer i. With four buttons and two offers, the first two are filled and the
    // last two are switched off.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // An offer that falls on a missing button is not moved to another one.
        MenuBoardItem* button = _items[i].get();
        if (button == nullptr) {
            continue;
        }
        // A composer may leave holes; a hole is shown as an unused button.
        const bool used = i < offered.size() && offered[i] != nullptr;
        if (used) {
            button->Init(*offered[i], force3D);
        }
        button->gameObject().SetActive(used);
    }
    // Armed last, once the target, status and buttons all belong to the new page.
    waitingForPick_ = true;
}

void MenuBoard::Show(float delay) {
    // Blocks taps until the slide-in completes.
    SetBoardInteractable(false);
    engine::CanvasGroup* group = _group.get();
    if (group == nullptr) {
        engine::Log::Warning("The menu board has no canvas group to show");
        return;
    }
    const engine::Ref<MenuBoard> self(this);
    // The group's object is activated from the tween's start, so during the delay it stays as it
    // was.
    const engine::Ref<engine::GameObject> root(&group->gameObject());
    // Position and fade share their timing, so the move alone marks the start and the end.
    TweenPresets::TweenShow(*group, ShowHideShift, ShowDuration, engine::Ease::OutBack, delay)
        .first
        .OnStart([root] {
            if (engine::GameObject* board = root.get()) {
                board->SetActive(true);
            }
        })
        .OnComplete([self] {
            if (MenuBoard* board = self.get()) {
                board->SetBoardInteractable(true);
            }
        });
}

void MenuBoard::Hide() {
    // Buttons are blocked even when there is no group to animate.
    SetBoardInteractable(false);
    // No page waits once the board leaves: a tap during the slide-out reports nothing.
    waitingForPick_ = false;
    engine::CanvasGroup* group = _group.get();
    if (group == nullptr) {
        engine::Log::Warning("The menu board has no canvas group to hide");
        return;
    }
    const engine::Ref<engine::GameObject> root(&group->gameObject());
    // The move's own end puts the position back; the fade's end takes the board away.
    TweenPresets::TweenHide(*group, ShowHideShift, HideDuration, engine::Ease::InCubic)
        .second.OnComplete([root] {
            if (engine::GameObject* board = root.get()) {
                board->SetActive(false);
            }
        });
}

void MenuBoard::SetBoardInteractable(bool value) {
    for (const engine::Ref<MenuBoardItem>& item : _items) {
        if (MenuBoardItem* live = item.get()) {
            live->SetIsInteractable(value);
        }
    }
}

void MenuBoard::OnItemSelected(engine::Guid itemId) {
    // Drops taps that arrive before a page is filled, after its pick, or once Hide was called.
    if (!waitingForPick_) {
        return;
    }
    // Cleared before the event is raised, so a listener may fill the next page from inside its
    // handler; clearing afterwards would disarm that new page.
    waitingForPick_ = false;
    // On a PartialSelection page the pick counts as its own requirement, so tapping B reports (B,
    // B). On other pages with target A the same tap reports (A, B), and the listener can compare
    // the two.
    const engine::Guid required =
        _pageStatus == MenuBoardPageStatus::PartialSelection ? itemId : _targetItemId;
    ItemSelected.Raise(required, itemId, _pageStatus);
}
