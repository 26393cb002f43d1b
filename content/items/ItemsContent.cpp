/*
 * Gathers the item area's registration in one place: one call registers the templates of every
 * family, another the shared UI material. Table lookup is passed on to the level type registry, so
 * this area keeps no list of tables itself.
 */
#include "content/items/ItemsContent.h"

#include "content/items/BoxTemplates.h"
#include "content/items/CashBoxTemplate.h"
#include "content/items/DrinksTemplates.h"
#include "content/items/ItemTemplates.h"
#include "content/items/JuiceTemplates.h"
#include "content/items/SortingTableTemplate.h"
#include "content/items/SweetsTableTemplates.h"
#include "content/items/TableTemplates.h"
#include "content/levels/BrewContent.h"
#include "content/levels/BurgerContent.h"

#include "game/flow/LevelTypeRegistry.h"
#include "game/items/Table.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"

#include <memory>

namespace content {

void RegisterItemsContent() {
    RegisterItemTemplates();
    RegisterBoxTemplates();
    RegisterTableTemplates();
    RegisterJuiceTemplates();
    RegisterDrinksTemplates();
    RegisterSortingTableTemplate();
    RegisterSweetsTableTemplates();
    RegisterCashBoxTemplate();
    RegisterBrewContent();
    RegisterBurgerContent();
}

void RegisterItemsAssets() {
    // An earlier call in the same run has already registered the material. Leaving here keeps that
    // one in place, so references to it stay good.
    if (engine::Resources::Load<engine::Material>(ItemUiMaterial) != nullptr) {
        return;
    }
    auto material = std::make_unique<engine::Material>(nullptr);
    material->SetName("ItemUI");
    // Ownership moves to the resource store; `material` is empty afterwards.
    engine::Resources::Register<engine::Material>(ItemUiMaterial, std::move(material));
}

std::vector<engine::Ref<Table>> LoadTableTemplates() {
    return LevelTypeRegistry::LoadTableTemplates();
}

}  // namespace content
