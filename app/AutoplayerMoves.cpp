#include "app/Autoplayer.h"

#include "app/ScreenLocator.h"

#include "game/customers/MenuBoard.h"
#include "game/customers/MenuBoardItem.h"
#include "game/flow/CashBoxManager.h"
#include "game/flow/CashBoxTable.h"
#include "game/flow/CashTargetBox.h"
#include "game/flow/TablesManager.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/ui/controller/GameManager.h"
#include "game/items/IntDataModule.h"
#include "game/items/Item.h"
#include "game/items/Table.h"
#include "game/items/TargetBox.h"

#include "framework/ui/PlexaButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace app {
namespace {

double Now() {
    return engine::Time::unscaledTimeAsDouble();
}

constexpr double TapSettleSeconds = 0.3;
// How far inside the screen's edge a finger reaches for something partly out of view.
constexpr float EdgeMarginPixels = 12.0f;
// An item just dragged gets this long to land in its box before it is tried again.
constexpr double RedragSeconds = 3.0;

bool IsLive(const Item* item) {
    return item != nullptr && !item->IsDestroyed() && item->gameObject().activeInHierarchy() &&
           !item->IsCollected();
}

// The camera the player looks through: the main one, else the first enabled one.
const engine::Camera* ViewCamera() {
    if (const engine::Camera* main = engine::Camera::main()) {
        return main;
    }
    const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

std::optional<CashTargetBox::Money> PieceValue(const Item& item) {
    const auto* data = item.GetComponent<IntDataModule>();
    if (data == nullptr) {
        return std::nullopt;
    }
    return data->Data();
}

// True when some of `pieces` other than the one at `skip` add up to `amount` exactly.
bool CanPayExactly(CashTargetBox::Money amount,
                   const std::vector<std::pair<CashTargetBox::Money, Item*>>& pieces,
                   std::size_t skip) {
    if (amount < 0) {
        return false;
    }
    // Subset sums up to the amount; change is a few hundred at most.
    std::vector<bool> reachable(static_cast<std::size_t>(amount) + 1, false);
    reachable[0] = true;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const CashTargetBox::Money value = pieces[i].first;
        if (i == skip || value > amount) {
            continue;
        }
        for (CashTargetBox::Money sum = amount; sum >= value; --sum) {
            const auto at = static_cast<std::size_t>(sum);
            reachable[at] = reachable[at] || reachable[at - static_cast<std::size_t>(value)];
        }
    }
    return reachable[static_cast<std::size_t>(amount)];
}

}  // namespace

bool Autoplayer::TapObject(engine::GameObject& target, const engine::Camera* camera) {
    engine::Vector2 at;
    if (const auto* rect = target.GetComponent<engine::RectTransform>()) {
        at = ScreenLocator::CentreOnScreen(*rect);
        // Covered (a shade, a screen sliding in): wait for it to clear.
        if (!ScreenLocator::ClickReaches(at, target)) {
            return false;
        }
    } else {
        if (camera == nullptr) {
            return false;
        }
        // A piece that sticks out of the view is tapped on the part that shows.
        const auto onScreen = ScreenLocator::NearestOnScreen(*camera, target.transform().position(),
                                                             EdgeMarginPixels);
        if (!onScreen) {
            return false;
        }
        at = *onScreen;
        // Another piece or the HUD on top would take the tap.
        if (!ScreenLocator::PressReaches(at, target)) {
            return false;
        }
    }
    touches_.Tap(at);
    nextActionTime_ = Now() + TapSettleSeconds;
    return true;
}

bool Autoplayer::DragItemTo(Item& item, engine::Vector3 target, const engine::Camera& camera) {
    const auto centre = ScreenLocator::WorldOnScreen(camera, item.transform().position());
    const auto to = ScreenLocator::WorldOnScreen(camera, target);
    if (!centre || !to) {
        return false;
    }
    const engine::GameObject* hit = ScreenLocator::TopHitAt(*centre);
    if (hit == nullptr && !warnedNothingUnderItems_) {
        warnedNothingUnderItems_ = true;
        engine::Log::Warning("autoplay: no raycaster finds " + item.gameObject().name() +
                             " under the finger; the drag may reach nothing");
    }
    // Another item or the HUD over its centre would take the press: the item is picked up by
    // the part that shows, if any does.
    const std::optional<engine::Vector2> from =
        hit != nullptr ? ScreenLocator::PressPointOn(camera, item.gameObject()) : centre;
    if (!from) {
        return false;
    }
    touches_.Drag(*from, *to);
    draggedUntil_[item.instanceId()] = Now() + RedragSeconds;
    return true;
}

bool Autoplayer::ActOnMenuBoard() {
    MenuBoard* board = ScreenLocator::FindFirst<MenuBoard>();
    // A page left waiting on a board the game has put away is not a pick to make.
    const GameManager* game = GameManager::Instance();
    if (board == nullptr || !board->IsWaitingForPick() ||
        (game != nullptr && !game->IsMenuBoardOpened())) {
        return false;
    }
    std::vector<MenuBoardItem*> offered;
    for (const engine::Ref<MenuBoardItem>& entry : board->Items()) {
        MenuBoardItem* item = entry.get();
        if (item != nullptr && item->isActiveAndEnabled() && item->IsInteractable() &&
            item->Button() != nullptr && item->Button()->IsInteractable()) {
            offered.push_back(item);
        }
    }
    if (offered.empty()) {
        return true;  // still sliding in
    }
    const engine::Guid wanted = board->TargetItemId();
    if (!pageGoesWrong_) {
        pageGoesWrong_ = !wrongPicked_ && offered.size() > 1 && Roll(settings_.wrongPickChance);
    }
    const bool goWrong = *pageGoesWrong_;
    MenuBoardItem* pick = nullptr;
    for (MenuBoardItem* item : offered) {
        if ((item->ItemId() == wanted) != goWrong) {
            pick = item;
            break;
        }
    }
    if (pick == nullptr) {
        pick = offered.front();
    }
    if (!TapObject(pick->Button()->gameObject(), nullptr)) {
        return true;
    }
    pageGoesWrong_.reset();
    if (pick->ItemId() != wanted) {
        wrongPicked_ = true;
        ++choices_.wrongPicks;
    }
    return true;
}

bool Autoplayer::ActOnCashBox() {
    const CashBoxManager* till = ScreenLocator::FindFirst<CashBoxManager>();
    if (till == nullptr || till->Box() == nullptr || till->Table() == nullptr) {
        return false;
    }
    const CashTargetBox& box = *till->Box();
    const CashTargetBox::Money owed = box.ValueLeft();
    if (owed <= 0 || !box.gameObject().activeInHierarchy()) {
        return false;
    }
    const engine::Camera* camera = ViewCamera();
    if (camera == nullptr) {
        return false;
    }
    // Pieces tapped a moment ago are still on their way in and already count.
    CashTargetBox::Money left = owed;
    std::vector<std::pair<CashTargetBox::Money, Item*>> pieces;
    for (const engine::Ref<Item>& entry : till->Table()->Items()) {
        Item* piece = entry.get();
        const auto value = IsLive(piece) ? PieceValue(*piece) : std::nullopt;
        if (!value || *value <= 0) {
            continue;
        }
        const auto tapped = draggedUntil_.find(piece->instanceId());
        if (tapped != draggedUntil_.end() && tapped->second > Now()) {
            left -= *value;
        } else {
            pieces.emplace_back(*value, piece);
        }
    }
    // The till refuses a piece worth more than what is still owed.
    std::erase_if(pieces, [left](const auto& entry) { return entry.first > left; });
    // Largest first, as a cashier counts change, but only a piece after which the rest can
    // still be paid exactly; a piece off the screen or covered waits its turn.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const bool payable = CanPayExactly(left, pieces, pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto [value, piece] = pieces[i];
        if (payable && !CanPayExactly(left - value, pieces, i)) {
            continue;
        }
        if (TapObject(piece->gameObject(), camera)) {
            draggedUntil_[piece->instanceId()] = Now() + RedragSeconds;
            return true;
        }
    }
    return false;
}

bool Autoplayer::ActOnTable() {
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || !game->IsLevelInProgress() || game->TargetBoxes() == nullptr ||
        game->TableManager() == nullptr || game->TableManager()->Table() == nullptr) {
        return false;
    }
    const engine::Camera* camera = ViewCamera();
    if (camera == nullptr) {
        return false;
    }
    // A bottle in hand covers the screen with its drag trigger: only the pour goes on.
    if (pourMoves_.IsHolding()) {
        return pourMoves_.Act(*game->TargetBoxes(), *camera, touches_);
    }
    if (ActOnBlender(*camera) || ActOnDrinks(*camera)) {
        return true;
    }
    const Table::ItemList items = game->TableManager()->Table()->Items();
    const double now = Now();
    for (const engine::Ref<TargetBox>& entry : game->TargetBoxes()->Boxes()) {
        TargetBox* box = entry.get();
        if (box == nullptr || !box->gameObject().activeInHierarchy() || !box->CollectibleIds()) {
            continue;
        }
        const std::vector<engine::Guid>& wanted = *box->CollectibleIds();
        for (const engine::Ref<Item>& candidate : items) {
            Item* item = candidate.get();
            if (!IsLive(item) ||
                std::find(wanted.begin(), wanted.end(), item->Id()) == wanted.end()) {
                continue;
            }
            const auto dragged = draggedUntil_.find(item->instanceId());
            if (dragged != draggedUntil_.end() && dragged->second > now) {
                continue;
            }
            if (DragItemTo(*item, box->transform().position(), *camera)) {
                return true;
            }
        }
    }
    return pourMoves_.Act(*game->TargetBoxes(), *camera, touches_);
}

}  // namespace app
