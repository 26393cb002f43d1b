/*
 * Prepares each money piece as it leaves a generator, so that a tap sends it to the till box.
 * Start subscribes to the generators; OnItemGenerated then gives the piece its tap condition, its
 * refusal handler and its collect action. The condition has to be injected before the pieces
 * spawn, since each one receives it at that moment.
 */
#include "game/flow/CashBoxTable.h"

#include "game/items/BaseBox.h"
#include "game/items/CollectAction.h"
#include "game/items/Item.h"
#include "game/items/ItemsGenerator.h"
#include "game/items/OptionalTapInvoker.h"

#include "engine/render/Camera.h"

#include <utility>

engine::Camera* CashBoxTable::CustomerCamera() const {
    return _customerCamera.get();
}

BaseBox* CashBoxTable::TapToCollectBox() const {
    return _tapToCollectBox.get();
}

void CashBoxTable::InjectTapStatement(Statement tapStatement,
                                      StatementFailedHandler onStatementFailed) {
    _tapStatement = std::move(tapStatement);
    _tapStatementFailed = std::move(onStatementFailed);
}

void CashBoxTable::Start() {
    ConstantItemsCountTable::Start();
    for (ItemsGenerator* generator : GetItemsGenerators()) {
        // The same hook as the per-part one, so every piece passes it exactly once.
        generator->ItemGenerated.Unsubscribe(*this, &TableWithTutorial::OnItemGenerated);
        // The member pointer names the base method, but the call is virtual and lands in the
        // override below.
        generator->ItemGenerated.Subscribe(*this, &TableWithTutorial::OnItemGenerated);
    }
}

void CashBoxTable::OnItemGenerated(Item& item) {
    OptionalTapInvoker& invoker = item.GetRequiredModule<OptionalTapInvoker>();
    invoker.SetAcceptDragAttempt(true);
    invoker.Statement = _tapStatement;
    // An empty std::function throws when called, so a missing handler is not subscribed.
    if (_tapStatementFailed) {
        invoker.StatementFailed.Subscribe(_tapStatementFailed, engine::Ref<engine::Object>(this));
    }
    CollectAction& action = item.GetRequiredModule<CollectAction>();
    invoker.SetAction(&action);
    action.BindContainer(_tapToCollectBox);
    ConstantItemsCountTable::OnItemGenerated(item);
}
