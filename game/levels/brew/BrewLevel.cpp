/*
 * Runs a brewing level on top of the bottle level. PrepareLevelToStart finds the cauldron and must
 * come before StartLevel, which finds the table, sets up the HUD and, if liquids are enabled,
 * creates the bottles from both. For the result screen, the part's elixir selects a potion, which
 * is tinted with the cauldron's colour.
 */
#include "game/levels/brew/BrewLevel.h"

#include "game/levels/brew/BrewPotion.h"
#include "game/levels/brew/BrewTable.h"
#include "game/levels/brew/Cauldron.h"
#include "game/levels/fluids/BottlesTableModule.h"

#include "game/customers/CustomersOrder.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/items/ItemsLibrary.h"
#include "game/shared/orders/CustomersOrderBrewData.h"
#include "game/ui/VendelHudManager.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

BrewLevel::BrewLevel() {
    SetUIType(UIContainerType::Horror);
}

::TargetBox* BrewLevel::TargetBox() const {
    return _cauldron.get();
}

ElixirType BrewLevel::ElixirOf(const CustomersOrder& part) {
    const auto* brew = part.AdditionalDataAs<CustomersOrderBrewData>();
    return brew != nullptr ? brew->ElixirType() : DefaultElixir;
}

// Never empty: a part without brew data gives DefaultElixir.
std::optional<ElixirType> BrewLevel::Elixir(const CustomersOrder& part) const {
    return ElixirOf(part);
}

void BrewLevel::PrepareLevelToStart(Table& table, std::span<const engine::Ref<::TargetBox>> boxes) {
    // Only the first box counts; an empty list, a dead reference or a box of another type all give
    // null.
    Cauldron* cauldron = boxes.empty() ? nullptr : dynamic_cast<Cauldron*>(boxes.front().get());
    // Stored before the base call below, so that TargetBox() already returns the cauldron if it is
    // asked for during preparation.
    _cauldron = cauldron;
    if (cauldron == nullptr) {
        engine::Log::Error("Missing Cauldron in BrewLevel.");
    }
    FluidBottlesLevel::PrepareLevelToStart(table, boxes);
}

void BrewLevel::StartLevel(Table& table, std::span<const engine::Ref<::TargetBox>> boxes) {
    FluidBottlesLevel::StartLevel(table, boxes);
    // Null for a table of another type; CreateBottles then returns early. It must be set before
    // that call.
    _table = dynamic_cast<BrewTable*>(&table);
    if (VendelHudManager* hud = VendelHudManager::Current()) {
        hud->ShowVignette();
        hud->SetProgressBarAnchoredPosition(ProgressBarPosition);
    }
    const GameSettings* settings = GameSettings::Instance();
    if (settings != nullptr && settings->IsLiquidsEnabled()) {
        CreateBottles();
    }
}

void BrewLevel::CreateBottles() {
    BrewTable* table = _table.get();
    Cauldron* cauldron = _cauldron.get();
    // The fluid environment needs the table, the cauldron and the table's bottles together; if one
    // is missing, the level goes on without it.
    if (table == nullptr || cauldron == nullptr || table->Bottles() == nullptr) {
        return;
    }
    const std::vector<FluidBottleModule*> elixirs = table->Elixirs();
    CreateFluidEnvironment(elixirs, *cauldron, table->Surface(), *table->Bottles());
    MarkTargetBottles(*cauldron);
}

void BrewLevel::PrepareLevelToEnd() {
    if (VendelHudManager* hud = VendelHudManager::Current()) {
        hud->HideVignette();
    }
    LockAllBottles();
    FluidBottlesLevel::PrepareLevelToEnd();
    GameSaveData::Instance().SetIsBrewPlayed(true);
}

::TargetBox* BrewLevel::CreateBoxForResultScreen(engine::Transform& boxesRoot,
                                                 const CustomersOrder& order) {
    const Cauldron* cauldron = _cauldron.get();
    // The potion takes its colour from the cauldron, so without one the base level's box is used.
    if (cauldron == nullptr) {
        return FluidBottlesLevel::CreateBoxForResultScreen(boxesRoot, order);
    }
    const ElixirType elixir = ElixirOf(order);
    const ItemsLibrary* library = ItemsLibrary::Instance();
    ::TargetBox* source = nullptr;
    if (library != nullptr) {
        const auto found = library->ElixirTargetBoxes().find(elixir);
        source = found != library->ElixirTargetBoxes().end() ? found->second : nullptr;
    }
    // A cast from null gives null, so the one check below covers a missing library, an elixir
    // without an entry and a box that is not a potion.
    auto* potionSource = dynamic_cast<BrewPotion*>(source);
    if (potionSource == nullptr) {
        engine::Log::Error(engine::Format(
            "BrewLevel: no potion for the elixir '{0}'; the customer gets the plain box",
            std::string(engine::EnumTraits<ElixirType>::name(elixir))));
        return FluidBottlesLevel::CreateBoxForResultScreen(boxesRoot, order);
    }
    BrewPotion* potion = engine::Instantiate(*potionSource, &boxesRoot);
    if (potion == nullptr) {
        return nullptr;
    }
    // Added to the position the copy came with, not set outright: a potion at z 1 ends at z -2.
    potion->transform().SetLocalPosition(potion->transform().localPosition() + PotionShift);
    // Tints the new copy only, so the library's potion keeps its own colour for later orders.
    potion->SetPotionColor(cauldron->Color());
    return potion;
}
