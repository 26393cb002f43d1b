/*
 * Keeps one maker per hint kind in an array shared by all tables, so that a table gets its module
 * without knowing the concrete class. Makers must be set before Make is called.
 */
#include "game/items/TutorialTableModule.h"

#include "game/items/TableWithTutorial.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// Filled by the game UI at start-up, one slot per kind.
std::array<TutorialTableModule::Maker, 2> makers;

// Any kind but Tap lands in slot 1, so a third kind needs its own slot and a larger array.
std::size_t SlotOf(TutorialTableModule::Kind kind) {
    return kind == TutorialTableModule::Kind::Tap ? 0 : 1;
}

}  // namespace

TutorialTableModule::TutorialTableModule(TableWithTutorial& table) : table_(table) {}

TableWithTutorial* TutorialTableModule::Table() const {
    return table_.get();
}

void TutorialTableModule::SetMaker(Kind kind, Maker maker) {
    makers[SlotOf(kind)] = std::move(maker);
}

void TutorialTableModule::ClearMakers() {
    for (Maker& maker : makers) {
        maker = nullptr;
    }
}

bool TutorialTableModule::HasMaker(Kind kind) {
    return static_cast<bool>(makers[SlotOf(kind)]);
}

std::unique_ptr<TutorialTableModule> TutorialTableModule::Make(Kind kind,
                                                               TableWithTutorial& table) {
    const Maker& maker = makers[SlotOf(kind)];
    // Calling an empty std::function would throw, hence the test.
    return maker ? maker(table) : nullptr;
}
