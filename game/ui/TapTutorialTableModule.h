#pragma once

#include "game/ui/BaseTutorialTableModule.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <unordered_map>

class ExtendedCollectAction;

/// The tapping hand on the item to tap into its box; it hides at the tap and comes back once
/// the item has landed.
class TapTutorialTableModule : public BaseTutorialTableModule {
public:
    explicit TapTutorialTableModule(TableWithTutorial& table);
    ~TapTutorialTableModule() override;

    void InitGeneratedItem(Item& item) override;
    // The box is not used: the hand taps the item.
    void ShowTutorial(engine::Transform& from, engine::Transform& to, float firstDelay) override;
    void HideTutorial() override;

private:
    /// One spawned item's collect action and what this module listens to on it.
    struct Watch {
        engine::Ref<ExtendedCollectAction> action;
        engine::SubscriptionId started;
        engine::SubscriptionId ended;
    };

    void OnCollectionStarted(ExtendedCollectAction& action);
    void OnCollectionEnded(ExtendedCollectAction& action);
    void Forget(engine::InstanceId action);

    std::unordered_map<engine::InstanceId, Watch> watches_;
};
