#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <utility>
#include <vector>

namespace Tovik {

/// Lines up copies of a template along an axis, centred on this object.
class Aligner : public engine::Behaviour {
public:
    // Item i at step * (i - (count - 1) / 2) in local space, step = axis * margin. A slot whose
    // item is gone keeps its place in the row.
    void Align();

    // Authored
    engine::Transform* ItemTemplate() const { return _itemTemplate.get(); }
    void SetItemTemplate(engine::Transform* value) { _itemTemplate = engine::Ref(value); }
    int Multiplications() const { return _multiplications; }
    void SetMultiplications(int value) { _multiplications = value; }
    float Margin() const { return _margin; }
    void SetMargin(float value) { _margin = value; }
    engine::Vector3 Axis() const { return _axis; }
    void SetAxis(engine::Vector3 value) { _axis = value; }
    const std::vector<engine::Ref<engine::Transform>>& Items() const { return _items; }
    void SetItems(std::vector<engine::Ref<engine::Transform>> value) { _items = std::move(value); }

    // With no items yet, a template and a positive count: makes that many copies here, then
    // aligns them.
    void Start() override;

private:
    engine::Ref<engine::Transform> _itemTemplate;
    int _multiplications = 0;
    float _margin = 1.0f;
    engine::Vector3 _axis{1.0f, 0.0f, 0.0f};
    std::vector<engine::Ref<engine::Transform>> _items;
};

}  // namespace Tovik
