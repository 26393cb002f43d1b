#pragma once

#include "game/flow/pools/BaseFactoryProduct.h"

/// The product of a multi-template pool; remembers the template it was made from.
class MultyFactoryProduct : public BaseFactoryProduct<MultyFactoryProduct> {
public:
    int Index() const { return index_; }
    void SetIndex(int value) { index_ = value; }

private:
    int index_ = 0;
};
