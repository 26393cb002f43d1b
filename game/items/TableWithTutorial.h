#pragma once

#include "game/items/Item.h"
#include "game/items/Table.h"
#include "game/items/TutorialTableModule.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"

#include <memory>
#include <span>
#include <unordered_set>

namespace engine {
class Transform;
}

/// A table with the hand hint: it renews its hook on every generator per part, hands each
/// spawned item to its tutorial module and tells the module what to point at.
class TableWithTutorial : public Table {
public:
    // Distinct by item equality, so copies of one catalogue item count once.
    using ItemSet = std::unordered_set<engine::Ref<Item>, Item::IdComparer, Item::IdComparer>;

    /// The box that still wants something and the first id it wants.
    struct BoxAndTarget {
        TargetBox* box = nullptr;
        engine::Guid id;
    };

    /// What the hint points at: the item and the box; either may be missing.
    struct TutorialTargets {
        engine::Transform* item = nullptr;
        engine::Transform* box = nullptr;
    };

    static constexpr float DefaultFirstTutorDelay = 3.0f;

    TableWithTutorial() = default;
    // The module and the part's targets are run-time state: a copy starts without them.
    TableWithTutorial(const TableWithTutorial& other);
    ~TableWithTutorial() override;

    const ItemSet& TargetItems() const { return targetItems_; }
    bool IsTutorialInited() const { return isTutorialInited_; }

    // By the configured input mode and the table's availability flags: a table that does not
    // allow the configured input falls back to the other one.
    bool IsDragInputActive() const;
    bool IsTapInputActive() const;

    void InitWith(std::span<const engine::Ref<Item>> targetItems, int trashCount) override;

    // Overridable operations, in slot order after the table's.
    // Asked by the drag hint after each collection whether to schedule the next one.
    virtual bool IsScheduleAnotherTutorialAfterCollecting() const { return true; }
    // Made at the first read, then kept for the table's life (also when there is none).
    virtual TutorialTableModule* TutorialModule();
    // Scaled seconds.
    virtual float FirstTutorDelay() const { return DefaultFirstTutorDelay; }
    virtual void OnItemGenerated(Item& item);
    virtual TutorialTargets GetTutorialTargets();

    // Hooks OnItemGenerated to every generator once and keeps the part's distinct targets.
    void GeneratorsTutorialInit(std::span<const engine::Ref<Item>> targetItems);
    // Asks the module, when there is one, to schedule its hint.
    void TryShowTutorial();
    // Over the play scene's target boxes; none there gives (null, empty id).
    BoxAndTarget GetTutorialBoxAndTarget() const;
    // The first box whose first still-wanted id is not empty, with that id.
    static BoxAndTarget GetTutorialBoxAndTarget(std::span<const engine::Ref<TargetBox>> boxes);

protected:
    std::unique_ptr<TutorialTableModule> TutorialModuleInternal;
    bool isTutorialInited_ = false;

private:
    // Nothing authored of its own; the tutorial state above is run-time state too.
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() { return engine::Authored<TableWithTutorial>(); }
    ItemSet targetItems_;
};
