#pragma once

#include "game/items/ConstantItemsCountTable.h"

#include "engine/core/Ref.h"

#include <functional>

class BaseBox;

namespace engine {
class Camera;
}

/// The till table: spawns the money pieces and makes each one tap-to-collect into the till box,
/// gated by the statement the cash box gives it.
class CashBoxTable : public ConstantItemsCountTable {
public:
    using Statement = std::function<bool(Item&)>;
    using StatementFailedHandler = std::function<void(Item&)>;

    // Authored set-up
    // The view of the customer from the till.
    engine::Camera* CustomerCamera() const;
    void SetCustomerCamera(engine::Ref<engine::Camera> camera) { _customerCamera = camera; }
    BaseBox* TapToCollectBox() const;
    void SetTapToCollectBox(engine::Ref<BaseBox> box) { _tapToCollectBox = box; }

    // Asked on every tap of a piece spawned from now on; the handler hears each refusal.
    void InjectTapStatement(Statement tapStatement, StatementFailedHandler onStatementFailed);

    // Hooks every generator once, the same hook InitWith renews.
    void Start() override;
    // Tap-to-collect into the till box, then the tutorial's share.
    void OnItemGenerated(Item& item) override;

private:
    engine::Ref<engine::Camera> _customerCamera;
    engine::Ref<BaseBox> _tapToCollectBox;
    Statement _tapStatement;
    StatementFailedHandler _tapStatementFailed;
};
