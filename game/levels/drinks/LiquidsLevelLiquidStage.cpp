/*
 * Keeps the list of drinks still wanted and judges each poured cup against it. A new cup becomes
 * the active one through SetActiveCup; CollectItem later takes it out of play, strikes off a
 * matching drink and passes the cup to the tray, or throws it out. The dispenser is enabled again
 * in both cases.
 */
#include "game/levels/drinks/LiquidsLevelLiquidStage.h"

#include "game/levels/drinks/CupItemModule.h"
#include "game/levels/drinks/CupItemsGenerator.h"
#include "game/levels/drinks/LiquidItemModule.h"
#include "game/levels/drinks/LiquidSource.h"
#include "game/levels/drinks/LiquidsLevelContext.h"
#include "game/levels/drinks/LiquidsTargetBox.h"

#include "game/flow/HudFeedback.h"
#include "game/flow/VendelAudioLibrary.h"
#include "game/items/EmojiFeedback.h"
#include "game/items/Item.h"

#include "libs/sound/SoundTovikger.h"

#include <algorithm>

namespace {

// Takes a member pointer so the clip is looked up only once the library is known to exist; without
// sound or library it stays silent.
void PlaySfx(engine::AudioClip* (VendelAudioLibrary::*clip)() const) {
    Tovik::SoundTovikger::SoundTovikger* sound = Tovik::SoundTovikger::SoundTovikger::Instance();
    const VendelAudioLibrary* library = VendelAudioLibrary::Instance();
    if (sound != nullptr && library != nullptr) {
        sound->PlaySfx((library->*clip)());
    }
}

}  // namespace

LiquidsLevelLiquidStage::LiquidsLevelLiquidStage(LiquidsLevelContext& levelContext,
                                                 StageInitializationConfig config)
    : LiquidsLevelStage(levelContext, std::move(config)) {
    _itemsToCollect.reserve(4);
    for (const engine::Ref<Item>& sample : InitializationConfig().OrderItems) {
        if (Item* item = sample.get()) {
            // Order items without drink data are skipped. Duplicates stay, so two equal drinks
            // need two cups.
            if (LiquidItemModule* drink = item->TryGetModule<LiquidItemModule>()) {
                _itemsToCollect.emplace_back(drink);
            }
        }
    }
}

CupItemModule* LiquidsLevelLiquidStage::ActiveCup() const {
    return _activeCup.get();
}

void LiquidsLevelLiquidStage::SetActiveCup(CupItemModule& cup) {
    // Without this check, setting the same cup twice would throw it out.
    if (_activeCup.get() == &cup) {
        return;
    }
    if (CupItemModule* previous = _activeCup.get()) {
        previous->ThrowOut(false);
    }
    _activeCup = engine::Ref<CupItemModule>(&cup);
}

void LiquidsLevelLiquidStage::CollectItem(LiquidSource* liquidSource, CupItemModule* cup) {
    if (liquidSource == nullptr || cup == nullptr) {
        return;
    }
    // Takes the first live entry with equal size and liquid.
    const auto entry = std::find_if(_itemsToCollect.begin(), _itemsToCollect.end(),
                                    [&](const engine::Ref<LiquidItemModule>& e) {
                                        return e && e->CupSize() == cup->CupSize() &&
                                               e->LiquidType() == liquidSource->LiquidType();
                                    });
    engine::Ref<LiquidItemModule> match;
    if (entry != _itemsToCollect.end()) {
        // Copied out before the erase, which invalidates the iterator. Only one entry goes: of two
        // large waters, one remains wanted.
        match = *entry;
        _itemsToCollect.erase(entry);
    }
    if (_activeCup.get() == cup) {
        // Cleared before the dispenser is enabled, so the next cup does not make SetActiveCup
        // throw out this one.
        _activeCup = nullptr;
    }
    if (CupItemsGenerator* dispenser = cup->CupsGenerator()) {
        dispenser->EnableGenerator(CupGenerationDelay);
    }
    if (!match) {
        cup->ThrowOut(true);
        HudFeedback::ShowBad();
        PlaySfx(&VendelAudioLibrary::WrongItem);
        return;
    }
    EmojiFeedback::ShowPositive(0.0f);
    if (LiquidsTargetBox* box = LevelContext->Box()) {
        box->CollectItem(cup, match.get());
    }
    // The cup that completes the order does not play this sound.
    if (!_itemsToCollect.empty()) {
        PlaySfx(&VendelAudioLibrary::TargetCompleted);
    }
}
