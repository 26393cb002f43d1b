#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <span>

class CashBoxScreen;
class CashBoxTable;
class CashTargetBox;
class Item;

/// The till after an order: the customer pays more than the total and the player taps coins
/// and notes into the till box until the change owed is given.
class CashBoxManager : public engine::Behaviour {
public:
    using Money = std::int64_t;

    static constexpr float WrongBanknoteJumpForce = 50.0f;
    static constexpr float RefuseBounceFactor = 1.1f;
    static constexpr float RefuseBounceTime = 0.2f;

    // Collected minus owed change; 0 when exactly the change was given.
    engine::Event<int> TargetCompleted;

    // Authored set-up
    CashBoxTable* Table() const;
    void SetTable(engine::Ref<CashBoxTable> table) { _table = table; }
    CashTargetBox* Box() const;
    void SetBox(engine::Ref<CashTargetBox> box);
    CashBoxScreen* Screen() const;
    void SetScreen(engine::Ref<CashBoxScreen> screen) { _screen = screen; }

    // The change of the current till game.
    Money Target() const { return _target; }

    // Starts a till game for the order's total, over a table cleared of any earlier game's
    // pieces; true when it started. Stays passive (logged) and answers false when the banknotes
    // are not usable or the till lacks its table, box or display, so the caller can go on
    // without it.
    bool Prepare(Money total);
    // Destroys the money pieces on the till table.
    void Disable();

    // The customer's payment from the settings' banknotes.
    Money CalculatePaidValue(Money total) const;
    // The same over given notes (expected ascending, all positive); unusable notes are logged
    // and the total itself is paid.
    static Money CalculatePaidValue(Money total, std::span<const int> banknotes);
    // One error line for an empty list or a zero or negative note.
    static bool AreBanknotesUsable(std::span<const int> banknotes);

    // Asked on every tap of a piece; refuses a piece worth more than the change still owed.
    bool MoneyTapStatement(Item& item);
    void OnMoneyTapStatementFailed(Item& item);

    void OnEnable() override;
    void OnDisable() override;

private:
    void BindBox(bool bind);
    void OnBoxValueChanged(Money valueLeft);
    void OnBoxCompleted();

    engine::Ref<CashBoxTable> _table;
    engine::Ref<CashTargetBox> _box;
    engine::Ref<CashBoxScreen> _screen;
    Money _target = 0;
    bool _scaleSaved = false;
    engine::Vector3 _moneyInitialScale = engine::Vector3::one();
    engine::Vector3 _moneyBounceScale = engine::Vector3::one();
    // The box the handlers are bound to, so a replaced box is released.
    engine::Ref<CashTargetBox> boundBox_;
};
