/*
 * Fills an empty item list with copies of the template on start, then spaces the row evenly. The
 * setters move nothing, so Align must be called again after a later change.
 */
#include "libs/components/Aligner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

#include <cstddef>

namespace Tovik {

void Aligner::Align() {
    const engine::Vector3 step = _axis * _margin;
    const auto count = static_cast<float>(_items.size());
    // Three items with a step of 2 along x start at -2 and land on -2, 0 and 2.
    const engine::Vector3 first = step * (count - 1.0f) * -0.5f;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (engine::Transform* item = _items[i].get()) {
            item->SetLocalPosition(first + step * static_cast<float>(i));
        }
    }
}

void Aligner::Start() {
    engine::Transform* itemTemplate = _itemTemplate.get();
    if (!_items.empty() || itemTemplate == nullptr || _multiplications <= 0) {
        return;
    }
    for (int i = 0; i < _multiplications; ++i) {
        const engine::Ref<engine::GameObject> copy =
            engine::Instantiate(itemTemplate->gameObject(), &transform());
        _items.emplace_back(&copy->transform());
    }
    Align();
}

}  // namespace Tovik
