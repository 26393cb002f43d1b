#pragma once

/// A pool as its manager sees it.
class IBaseFactory {
public:
    virtual ~IBaseFactory() = default;
    virtual void ReturnAllProducts() = 0;
    virtual void UnloadInactiveProducts() = 0;
};
