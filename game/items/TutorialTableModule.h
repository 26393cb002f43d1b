#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>

class Item;
class TableWithTutorial;

namespace engine {
class Transform;
}

/// The hand hint of a table: a plain object owned by its table, told of every spawned item and
/// asked to schedule its hint. The kinds live with the game UI, which registers a maker for each
/// kind at start-up; the table makes its module through them.
class TutorialTableModule {
public:
    /// The kinds a table picks from by its active input.
    enum class Kind { Tap, Drag };

    using Maker = std::function<std::unique_ptr<TutorialTableModule>(TableWithTutorial&)>;

    explicit TutorialTableModule(TableWithTutorial& table);
    virtual ~TutorialTableModule() = default;
    TutorialTableModule(const TutorialTableModule&) = delete;
    TutorialTableModule& operator=(const TutorialTableModule&) = delete;

    // The owning table; null once it is destroyed.
    TableWithTutorial* Table() const;

    // Overridable operations, in slot order.
    virtual void InitGeneratedItem(Item& item) = 0;
    virtual void ScheduleTutorial() = 0;
    virtual void ShowTutorial(engine::Transform& from, engine::Transform& to, float firstDelay) = 0;
    virtual void HideTutorial() = 0;

    // Registry of makers. An empty maker removes the kind's.
    static void SetMaker(Kind kind, Maker maker);
    static void ClearMakers();
    static bool HasMaker(Kind kind);
    // Null when the kind has no maker.
    static std::unique_ptr<TutorialTableModule> Make(Kind kind, TableWithTutorial& table);

private:
    engine::Ref<TableWithTutorial> table_;
};
