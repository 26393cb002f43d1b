#pragma once

#include "game/items/SeparatedGeneratorsTable.h"

/// A separated table whose copies per item follow the item's size class: smaller items come in
/// larger numbers.
class ItemsSizeBasedTable : public SeparatedGeneratorsTable {
public:
    static constexpr float SizeBasedFirstTutorDelay = 1.3f;

    int TinySizeCount() const { return _tinySizeCount; }
    void SetTinySizeCount(int count) { _tinySizeCount = count; }
    int SmallSizeCount() const { return _smallSizeCount; }
    void SetSmallSizeCount(int count) { _smallSizeCount = count; }
    int DefaultSizeCount() const { return _defaultSizeCount; }
    void SetDefaultSizeCount(int count) { _defaultSizeCount = count; }
    int BigSizeCount() const { return _bigSizeCount; }
    void SetBigSizeCount(int count) { _bigSizeCount = count; }
    int HugeSizeCount() const { return _hugeSizeCount; }
    void SetHugeSizeCount(int count) { _hugeSizeCount = count; }

    float FirstTutorDelay() const override { return SizeBasedFirstTutorDelay; }
    // By the size module on the item or its children; the default count without one.
    int GenerationItemsCountFor(const Item* item) const override;

private:
    int _tinySizeCount = 5;
    int _smallSizeCount = 4;
    int _defaultSizeCount = 3;
    int _bigSizeCount = 2;
    int _hugeSizeCount = 1;
};
