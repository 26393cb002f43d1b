#pragma once

#include "game/ui/QuantityTargetCounter.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"

#include <limits>

/// A quantity counter that shows a UI copy of its item and counts only items equal to it.
class IconTargetCounter : public QuantityTargetCounter {
public:
    static constexpr float UIBounceTime = 0.3f;
    static constexpr engine::Vector3 EpsilonVector{std::numeric_limits<float>::denorm_min(),
                                                   std::numeric_limits<float>::denorm_min(),
                                                   std::numeric_limits<float>::denorm_min()};

    // Makes the UI copy of `item` under the icon root; the copy becomes the counter's item.
    void InitWith(::Item* item, int count, int order) override;
    void InitWith(::TargetBox& targetBox, ::Item* item, int count, int order) override;
    // The box's first sample, counted over all its samples, starting at what it already holds.
    void InitWith(::TargetBox& targetBox, int order) override;
    void Show(float delay) override;
    void OnItemCollected(::Item& item) override;
    void CompleteTarget() override;

    void Bounce();

    ::Item* ItemIcon() const { return itemIcon_.get(); }

    // Authored
    void SetItemIconRoot(engine::Transform* value) { _itemIconRoot = value; }
    void SetCheckMark(engine::Image* value) { _checkMark = value; }
    engine::Image* CheckMark() const { return _checkMark.get(); }
    bool HideOnComplete() const { return _hideOnComplete; }
    void SetHideOnComplete(bool value) { _hideOnComplete = value; }

    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _itemIconRoot;
    engine::Ref<engine::Image> _checkMark;
    bool _hideOnComplete = true;
    engine::Ref<::Item> itemIcon_;
};
