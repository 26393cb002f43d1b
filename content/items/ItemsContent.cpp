#include "content/items/ItemsContent.h"

#include "content/items/BoxTemplates.h"
#include "content/items/CashBoxTemplate.h"
#include "content/items/ItemTemplates.h"
#include "content/items/SoundContent.h"
#include "content/items/TableTemplates.h"

#include "game/items/Table.h"
#include "game/shared/TargetSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"

#include <memory>
#include <string>

namespace content {

namespace {

// The settings the level factory plays as classic sorting; their orders are drawn the classic
// way, so they all work on the classic table.
constexpr TargetSetting ClassicSettings[] = {
    TargetSetting::BaseBoxes,    TargetSetting::SushiCircle,     TargetSetting::Donuts,
    TargetSetting::Memorizer,    TargetSetting::HorrorIceCream,  TargetSetting::HorrorRefrigerator,
    TargetSetting::HorrorDonuts, TargetSetting::HorrorMemorizer,
};

}  // namespace

void RegisterItemsContent() {
    RegisterItemTemplates();
    RegisterBoxTemplates();
    RegisterTableTemplates();
    RegisterCashBoxTemplate();
    RegisterSoundClips();
}

void RegisterItemsAssets() {
    if (engine::Resources::Load<engine::Material>(ItemUiMaterial) != nullptr) {
        return;
    }
    auto material = std::make_unique<engine::Material>(nullptr);
    material->SetName("ItemUI");
    engine::Resources::Register<engine::Material>(ItemUiMaterial, std::move(material));
}

std::vector<engine::Ref<Table>> LoadTableTemplates() {
    std::vector<engine::Ref<Table>> templates(
        static_cast<std::size_t>(TargetSetting::HorrorMemorizer) + 1);
    const engine::GameObject* classic =
        engine::Resources::Load<engine::GameObject>(ClassicSortingTableTemplate);
    Table* table = classic != nullptr ? classic->GetComponent<Table>() : nullptr;
    if (table == nullptr) {
        engine::Log::Error(std::string("content: no table template '") +
                           ClassicSortingTableTemplate + "'");
        return templates;
    }
    for (const TargetSetting setting : ClassicSettings) {
        templates[static_cast<std::size_t>(setting)] = engine::Ref<Table>(table);
    }
    return templates;
}

}  // namespace content
