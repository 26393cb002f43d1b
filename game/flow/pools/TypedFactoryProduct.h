#pragma once

#include "game/flow/pools/BaseFactoryProduct.h"

/// The product of a typed pool: the authored type index picks its template.
class TypedFactoryProduct : public BaseFactoryProduct<TypedFactoryProduct> {
public:
    TypedFactoryProduct() = default;
    explicit TypedFactoryProduct(int typeIndex) : _typeIndex(typeIndex) {}

    virtual int TypeIndex() const { return _typeIndex; }
    void SetTypeIndex(int value) { _typeIndex = value; }

private:
    int _typeIndex = 0;
};
