/*
 * Runs the change-giving game at the till: the player taps money until the box holds the
 * difference between the sum paid and the total. Prepare lays out the money, picks the paid sum
 * and gives the box its target. Each tap first passes MoneyTapStatement, which refuses a piece
 * worth more than what is left. The box's events then refresh the display and finally raise
 * TargetCompleted; they are heard only while this component is enabled.
 */
#include "game/flow/CashBoxManager.h"

#include "game/flow/CashBoxScreen.h"
#include "game/flow/CashBoxTable.h"
#include "game/flow/CashTargetBox.h"
#include "game/flow/GameSettings.h"
#include "game/flow/VendelAudioLibrary.h"
#include "game/items/Item.h"
#include "game/items/ItemsLibrary.h"
#include "game/shared/ItemCategory.h"

#include "framework/app/PlexaTaptic.h"
#include "framework/tween/TweenPresets.h"
#include "libs/extensions/Random.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using Money = CashBoxManager::Money;

// The smallest multiple of the note above the total.
Money NextMultipleAbove(Money total, Money note) {
    // Integer division drops the remainder, so an exact multiple also moves up: with a note of 20,
    // a total of 37 gives 40 and a total of 40 gives 60. The note must not be zero.
    return note * (total / note + 1);
}

// Pins a sum outside the range of int to the nearest limit, where a plain cast would change its
// value.
int ClampToInt(Money value) {
    return static_cast<int>(
        std::clamp<Money>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

CashBoxTable* CashBoxManager::Table() const {
    return _table.get();
}

CashTargetBox* CashBoxManager::Box() const {
    return _box.get();
}

// Moves the subscriptions only while enabled; otherwise the next OnEnable binds the new box.
void CashBoxManager::SetBox(engine::Ref<CashTargetBox> box) {
    const bool listening = isActiveAndEnabled();
    if (listening) {
        BindBox(false);
    }
    _box = box;
    if (listening) {
        BindBox(true);
    }
}

CashBoxScreen* CashBoxManager::Screen() const {
    return _screen.get();
}

void CashBoxManager::OnEnable() {
    BindBox(true);
}

void CashBoxManager::OnDisable() {
    BindBox(false);
}

// Removes the old subscriptions first, even when binding, so repeated calls do not subscribe
// twice. They are removed through boundBox_, because _box may already name another box by then.
void CashBoxManager::BindBox(bool bind) {
    if (CashTargetBox* bound = boundBox_.get()) {
        bound->ValueChanged.Unsubscribe(*this, &CashBoxManager::OnBoxValueChanged);
        bound->TargetCompleted.Unsubscribe(*this, &CashBoxManager::OnBoxCompleted);
    }
    boundBox_ = {};
    CashTargetBox* box = _box.get();
    if (!bind || box == nullptr) {
        return;
    }
    box->ValueChanged.Subscribe(*this, &CashBoxManager::OnBoxValueChanged);
    box->TargetCompleted.Subscribe(*this, &CashBoxManager::OnBoxCompleted);
    boundBox_ = _box;
}

// The checks come before any change, so a false result leaves the table, the box and the target as
// they were.
bool CashBoxManager::Prepare(Money total) {
    CashBoxTable* table = _table.get();
    CashTargetBox* box = _box.get();
    CashBoxScreen* screen = _screen.get();
    if (table == nullptr || box == nullptr || screen == nullptr) {
        engine::Log::Error(gameObject().name() + ": the till lacks its table, box or display");
        return false;
    }
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !AreBanknotesUsable(settings->CustomerBanknotes())) {
        return false;
    }
    const ItemsLibrary* library = ItemsLibrary::Instance();
    std::vector<engine::Ref<Item>> money;
    if (library != nullptr) {
        for (Item* item : library->GetAllItems(ItemCategory::Money)) {
            money.emplace_back(item);
        }
    }

    // The table keeps these callbacks, so they hold a reference that can be tested instead of a
    // bare this. Once the manager is gone, taps are refused.
    const engine::Ref<CashBoxManager> self(this);
    table->InjectTapStatement(
        [self](Item& item) {
            CashBoxManager* live = self.get();
            return live != nullptr && live->MoneyTapStatement(item);
        },
        [self](Item& item) {
            if (CashBoxManager* live = self.get()) {
                live->OnMoneyTapStatementFailed(item);
            }
        });
    const int copies =
        std::max(1, table->GenerationItemsCountFor(money.empty() ? nullptr : money[0].get()));
    // A till game left unfinished (its level abandoned at the till) would leave pieces that the
    // new box does not want beside the new set.
    table->DestroyAllItems();
    // Holds the whole set once per copy: three kinds of money and two copies make six pieces. The
    // box below receives each kind once.
    std::vector<engine::Ref<Item>> generated;
    generated.reserve(money.size() * static_cast<std::size_t>(copies));
    for (int i = 0; i < copies; ++i) {
        generated.insert(generated.end(), money.begin(), money.end());
    }
    table->InitWith(generated, 0);
    // The last till game's completion switched the box off.
    box->SetEnabled(true);
    box->InitWith(money);
    const Money paid = CalculatePaidValue(total);
    table->GenerateItems({});
    // The usable notes checked above make paid exceed the total, so there is change to give: a
    // total of 37 paid with 50 leaves 13.
    _target = paid - total;
    box->SetTargetValue(_target);
    screen->Init(total, paid);
    return true;
}

void CashBoxManager::Disable() {
    if (CashBoxTable* table = _table.get()) {
        table->DestroyAllItems();
    }
}

// An empty list would break the use of the last note, and a zero note would divide by zero in
// NextMultipleAbove, so one bad note rejects the whole list.
bool CashBoxManager::AreBanknotesUsable(std::span<const int> banknotes) {
    if (banknotes.empty()) {
        engine::Log::Error("CashBoxManager: no customer banknotes are set; the till stays idle");
        return false;
    }
    const auto bad = std::ranges::find_if(banknotes, [](int note) { return note <= 0; });
    if (bad != banknotes.end()) {
        engine::Log::Error("CashBoxManager: a customer banknote of " + std::to_string(*bad) +
                           " is not positive; the till stays idle");
        return false;
    }
    return true;
}

// Missing settings give an empty list, and the paid sum then equals the total.
Money CashBoxManager::CalculatePaidValue(Money total) const {
    const GameSettings* settings = GameSettings::Instance();
    return CalculatePaidValue(
        total, settings != nullptr ? settings->CustomerBanknotes() : std::span<const int>{});
}

// Chooses a believable payment above the total; the notes are expected in ascending order. Take
// notes 10, 20, 50 and a total of 25. At 50, face 1 pays 50, and face 0 skips it, which ends in
// the last line with 50 as well. Any other face walks down: stopping at 20 pays 40, going on to 10
// pays 30.
Money CashBoxManager::CalculatePaidValue(Money total, std::span<const int> banknotes) {
    if (!AreBanknotesUsable(banknotes)) {
        return total;
    }
    bool exact = false;
    bool skipped = false;
    for (std::size_t i = 0; i < banknotes.size(); ++i) {
        const Money note = banknotes[i];
        if (note <= total) {
            // When one note equals the total, a larger note is paid whole instead of as a multiple
            // of smaller ones.
            exact = exact || note == total;
            continue;
        }
        const int face = Tovik::Random::ThrowDice(3);
        if (face == 0) {
            skipped = true;
            continue;
        }
        // The walk reads the note below, so the first note never walks.
        if (face == 1 || exact || skipped || i == 0 || note < total + banknotes[0]) {
            // A note less than the smallest note above the total is also paid as it is: with a
            // smallest note of 10 and a total of 45, 50 is below 55.
            return note;
        }
        // Starts at the note just below the chosen one; each failed coin flip moves one note
        // lower, and the bound of 1 stops at the first note.
        std::size_t walk = i;
        while (walk > 1 && !Tovik::Random::FlipCoin()) {
            --walk;
        }
        return NextMultipleAbove(total, banknotes[walk - 1]);
    }
    // Reached when no note exceeds the total or each larger one was skipped. A total of 120 with a
    // largest note of 50 gives 150.
    return NextMultipleAbove(total, banknotes.back());
}

// A piece worth exactly what is left is accepted: with 3 left, a 5 is refused and a 3 passes. A
// missing box refuses everything.
bool CashBoxManager::MoneyTapStatement(Item& item) {
    const CashTargetBox* box = _box.get();
    const Money value = CashTargetBox::ValueOf(item);
    if (box == nullptr || value > box->ValueLeft()) {
        VendelAudioLibrary::PlayFeedback(&VendelAudioLibrary::WrongItem,
                                         &PlexaTools::PlexaTaptic::DoFailure);
        return false;
    }
    VendelAudioLibrary::PlayFeedback(&VendelAudioLibrary::CashBoxMoneyTap,
                                     &PlexaTools::PlexaTaptic::DoSoftTap);
    return true;
}

void CashBoxManager::OnMoneyTapStatementFailed(Item& item) {
    engine::Transform& transform = item.transform();
    if (!_scaleSaved) {
        // Taken once for the till's life: a later refusal may catch a piece mid-bounce.
        _moneyInitialScale = transform.localScale();
        _moneyBounceScale = _moneyInitialScale * RefuseBounceFactor;
        _scaleSaved = true;
    }
    const engine::Ref<engine::Transform> target(transform);
    // Stops a bounce still running, so two tweens do not write the scale at once.
    engine::Tweens::Kill(engine::TweenId(target));
    engine::Tweens::KillTarget(engine::Ref<engine::Object>(target));
    PlexaTools::Extensions::TweenPresets::TweenBounceSimple(transform, _moneyBounceScale,
                                                            _moneyInitialScale, RefuseBounceTime);
    // A piece without a body still bounces in scale but does not jump.
    if (engine::Rigidbody* body = item.Rigidbody()) {
        body->AddForce({0.0f, WrongBanknoteJumpForce, 0.0f}, engine::ForceMode::Impulse);
    }
    if (CashBoxScreen* screen = _screen.get()) {
        screen->BounceChange();
    }
}

void CashBoxManager::OnBoxValueChanged(Money valueLeft) {
    if (CashBoxScreen* screen = _screen.get()) {
        screen->UpdateChange(valueLeft);
    }
}

void CashBoxManager::OnBoxCompleted() {
    const CashTargetBox* box = _box.get();
    const Money collected = box != nullptr ? box->CollectedValue() : 0;
    // Reports the difference from the target: 0 for exact change, 2 when 15 was collected for a
    // target of 13.
    TargetCompleted.Raise(ClampToInt(collected - _target));
}
