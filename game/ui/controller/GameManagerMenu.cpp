/*
 * Runs the menu board as a coroutine that walks through every part of the order before play
 * starts. Each part's composer decides which items get a menu and how many pages each has; the
 * routine fills a page, updates the speech bubble and sleeps until a selection arrives.
 * OnItemSelected writes the choice into the part and lowers _waitingForInput, which wakes the
 * routine. processedPart_ and composer_ are the state shared between the two, valid only while a
 * part is being handled. The table of the first part is loaded as soon as its menus are done, and
 * play starts after the last part.
 */
#include "game/ui/controller/GameManager.h"

#include "game/customers/ComplexOrder.h"
#include "game/customers/CustomersOrder.h"
#include "game/customers/IconSpeechBubble.h"
#include "game/customers/MenuBoard.h"
#include "game/customers/MenuComposer.h"
#include "game/customers/TextSpeechBubble.h"
#include "game/flow/TablesManager.h"
#include "game/flow/VendelAudioLibrary.h"
#include "game/items/Item.h"
#include "game/items/Table.h"
#include "game/ui/VendelHudManager.h"

#include "framework/app/PlexaTaptic.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float MenuShowDelay = 0.25f;
// A lone part whose table pre-generates gets its items a moment to settle under the board.
constexpr float PreGeneratedSwitchDelay = 0.4f;

// Each catalogue identity once, in order of first appearance.
std::vector<engine::Ref<Item>> DistinctTargets(const CustomersOrder& part) {
    std::vector<engine::Ref<Item>> distinct;
    if (!part.TargetItems()) {
        return distinct;
    }
    // Dead references are skipped and identity is compared by Id, so a list A, B, A, null yields
    // A, B. A part without a target list yields nothing and opens no target menus.
    for (const engine::Ref<Item>& item : *part.TargetItems()) {
        const Item* live = item.get();
        if (live == nullptr) {
            continue;
        }
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [live](const auto& other) {
            return other.get() != nullptr && other->Id() == live->Id();
        });
        if (!seen) {
            distinct.push_back(item);
        }
    }
    return distinct;
}

}  // namespace

void GameManager::OpenMenuBoard() {
    MenuBoard* board = _hudManager ? _hudManager->MenuBoard() : nullptr;
    if (board == nullptr) {
        engine::Log::Error("GameManager: the HUD has no menu board");
        return;
    }
    isMenuBoardOpened_ = true;
    menuRoutine_ = StartRoutine(MenuBoardRoutine());
}

// Relies on OpenMenuBoard having checked the HUD and its board. After a suspension either may be
// gone, so the later steps go through references that are tested again.
engine::Routine GameManager::MenuBoardRoutine() {
    MenuBoard& board = *_hudManager->MenuBoard();
    const engine::Ref<MenuBoard> boardRef(&board);
    itemSelectedSubscription_ = board.ItemSelected.Subscribe(
        [this](engine::Guid required, engine::Guid selected, MenuBoardPageStatus status) {
            OnItemSelected(required, selected, status);
        },
        engine::Ref<engine::Object>(this));
    board.Show(MenuShowDelay);

    // The local shared pointer keeps the order alive across suspensions: the loop, part and
    // processedPart_ all refer into it, even if _complexOrder is replaced meanwhile.
    const std::shared_ptr<ComplexOrder> order = _complexOrder;
    bool firstPartLoaded = false;
    for (CustomersOrder& part : order->Orders()) {
        processedPart_ = &part;
        composer_ = MenuBoard::GetComposerFor(part);
        if (composer_ != nullptr) {
            // A special target takes the place of the whole target list: the part then opens one
            // menu for that item only.
            if (Item* special = composer_->GetSpecialTargetItem()) {
                co_await OpenMenu(part, *special);
            } else {
                // A snapshot, because OnItemSelected may replace the part's target list while this
                // loop is suspended. The menus keep following the items first asked for.
                const std::vector<engine::Ref<Item>> targets = DistinctTargets(part);
                const int limit = composer_->LimitProcessedTargets();
                const int total = static_cast<int>(targets.size());
                // A limit of zero or less means no limit. With five distinct targets, a limit of 2
                // opens two menus, 0 opens five, and 8 is cut down to five.
                const int count = limit <= 0 ? total : std::min(limit, total);
                for (int i = 0; i < count; ++i) {
                    if (Item* target = targets[static_cast<std::size_t>(i)].get()) {
                        co_await OpenMenu(part, *target);
                    }
                }
            }
        }
        // Runs after the first part's menus, so the table is built from the replaced targets, and
        // also when that part has no composer. Later parts are loaded only once play reaches them,
        // with their picks already stored.
        if (!firstPartLoaded) {
            // The first part's table is made with the items as picked.
            firstPartLoaded = true;
            LoadNextOrderWithinComplex();
        }
    }
    // Cleared before the switch to play, so a late selection is dropped by the check at the top of
    // OnItemSelected.
    processedPart_ = nullptr;
    composer_.reset();

    if (MenuBoard* live = boardRef.get()) {
        live->ItemSelected.Unsubscribe(itemSelectedSubscription_);
        live->Hide();
    }
    if (VendelHudManager* hud = _hudManager.get()) {
        if (TextSpeechBubble* text = hud->TextBubble()) {
            text->Hide(0.0f);
        }
        if (IconSpeechBubble* icon = hud->IconBubble()) {
            icon->Hide(0.0f);
        }
    }
    const Table* table = _tableManager ? _tableManager->Table() : nullptr;
    // The extra wait applies only to a single part: with two or more, the first table was already
    // filled while the other menus were open.
    if (order->Orders().size() == 1 && table != nullptr && table->IsItemsPreGeneration()) {
        After(PreGeneratedSwitchDelay, [this] { SwitchToGameplay(); });
    } else {
        SwitchToGameplay();
    }
    isMenuBoardOpened_ = false;
}

// Shows the target's pages one at a time, suspending on each until a selection is made. Board,
// target and composer are checked again for every page, since any of them may have vanished during
// the wait; the menu then ends early.
engine::Routine GameManager::OpenMenu(CustomersOrder& part, Item& targetItem) {
    const engine::Ref<Item> target(&targetItem);
    const int pages = composer_->TotalPagesFor(targetItem);
    for (int page = 0; page < pages; ++page) {
        MenuBoard* board = _hudManager ? _hudManager->MenuBoard() : nullptr;
        if (board == nullptr || target.get() == nullptr || composer_ == nullptr) {
            co_return;
        }
        const bool force3D = composer_->Force3DOnPage(page);
        Item* bubbleItem = composer_->ItemToUpdateBubbleFor(page);
        OpenBubble(bubbleItem != nullptr ? *bubbleItem : targetItem, force3D);

        Item* pageTarget = &targetItem;
        const int additional = composer_->UseAdditionItemAsTargetOn(page);
        // A negative index means the page asks for the target itself. An index past the end or an
        // empty slot falls back to the target as well: with two additional items, 1 is used and 2
        // is not.
        if (additional >= 0 && part.AdditionalItems() &&
            additional < static_cast<int>(part.AdditionalItems()->size())) {
            if (Item* item =
                    (*part.AdditionalItems())[static_cast<std::size_t>(additional)].get()) {
                pageTarget = item;
            }
        }
        static const CustomersOrder::ItemList NoTargets;
        board->FillPage(*composer_, *pageTarget,
                        part.TargetItems() ? *part.TargetItems() : NoTargets, part.OrdersCategory(),
                        page);
        _waitingForInput = true;
        // Resumes when OnItemSelected clears the flag, whether the pick was right or wrong.
        co_await engine::Until([this] { return !_waitingForInput; });
    }
}

// A VIP order shows its quote and ignores the item; other orders show the item's icon. Content is
// changed inside the callback of Hide, so the old bubble is put away first, and the captured
// references are checked there because bubble or item may be gone by then.
void GameManager::OpenBubble(Item& bubbleItem, bool force3D) {
    VendelHudManager* hud = _hudManager.get();
    if (hud == nullptr) {
        return;
    }
    if (_complexOrder != nullptr && _complexOrder->IsVip()) {
        TextSpeechBubble* text = hud->TextBubble();
        if (text == nullptr) {
            return;
        }
        const engine::Ref<TextSpeechBubble> textRef(text);
        const std::string quote = _complexOrder->Quote().value_or("");
        text->Hide(0.0f, [textRef, quote] {
            if (TextSpeechBubble* live = textRef.get()) {
                live->Init(quote);
                live->Show(0.0f);
            }
        });
        return;
    }
    IconSpeechBubble* icon = hud->IconBubble();
    if (icon == nullptr) {
        return;
    }
    const engine::Ref<IconSpeechBubble> iconRef(icon);
    const engine::Ref<Item> itemRef(&bubbleItem);
    icon->Hide(0.0f, [iconRef, itemRef, force3D] {
        IconSpeechBubble* live = iconRef.get();
        if (live != nullptr && itemRef.get() != nullptr) {
            live->Init(*itemRef, force3D);
            live->Show(0.0f);
        }
    });
}

// Applies a pick to the part being processed. A different item counts as wrong only if the
// composer replaces targets with the selection; otherwise any pick succeeds and is remembered as
// the previous selection.
void GameManager::OnItemSelected(const engine::Guid& requiredItemId,
                                 const engine::Guid& selectedItemId,
                                 MenuBoardPageStatus pageStatus) {
    if (composer_ == nullptr || processedPart_ == nullptr) {
        return;
    }
    CustomersOrder& part = *processedPart_;
    if (composer_->ReplaceTargetsWithSelection() && selectedItemId != requiredItemId) {
        if (pageStatus == MenuBoardPageStatus::MainItem) {
            // The edit is made on a copy and handed back only if the composer did replace
            // something, so a failed attempt leaves the part's list as it was.
            CustomersOrder::ItemList copy = part.TargetItems().value_or(CustomersOrder::ItemList{});
            if (composer_->TryReplaceItemIn(copy, requiredItemId, selectedItemId)) {
                part.ReplaceTargetItems(copy);
            }
        } else if (pageStatus == MenuBoardPageStatus::AdditionalItem && part.AdditionalItems()) {
            CustomersOrder::ItemList copy = *part.AdditionalItems();
            if (composer_->TryReplaceItemIn(copy, requiredItemId, selectedItemId)) {
                part.ReplaceAdditionalItems(copy);
            }
        }
        // Marked even if no list entry was replaced; the customer's negative reaction depends on
        // this flag.
        part.SetIsWrong(true);
        VendelAudioLibrary::PlayFeedback(&VendelAudioLibrary::WrongItem,
                                         &PlexaTools::PlexaTaptic::DoFailure);
    } else {
        composer_->SetPreviousSelectedItemId(selectedItemId);
        VendelAudioLibrary::PlayFeedback(&VendelAudioLibrary::SuccessPurchase,
                                         &PlexaTools::PlexaTaptic::DoSuccess);
    }
    _waitingForInput = false;
}
