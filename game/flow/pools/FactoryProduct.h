#pragma once

#include "game/flow/pools/BaseFactoryProduct.h"

/// The product of a single-template pool.
class FactoryProduct : public BaseFactoryProduct<FactoryProduct> {};
