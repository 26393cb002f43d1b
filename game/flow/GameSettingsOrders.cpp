/*
 * Serves the order of a level from a cache and, when the cache has none, makes it with the VIP or
 * the random factory. The cache and both factories are built on first use and then kept in the
 * settings. The random factory depends on the order sequence mode held in the save data, so a
 * change of that mode drops it and the next use builds another. ForceGenerateLevels fills the same
 * cache with orders of one category, which GetOrderFor then finds like any cached order.
 */
#include "game/flow/GameSettings.h"

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettingsFactories.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/UsageError.h"

#include <string>

namespace {

// A value without a name is shown as its number, so the error message still tells which kind was
// asked for.
std::string KindName(ComplexOrder::OrderKind kind) {
    const std::string_view name = engine::EnumTraits<ComplexOrder::OrderKind>::name(kind);
    return name.empty() ? std::to_string(static_cast<int>(kind)) : std::string(name);
}

// Horror burgers and brews are VIP categories; the developer panel forces them as VIP orders.
ComplexOrder::OrderKind ForcedKindFor(OrdersCategory category) {
    const bool vip = category == OrdersCategory::HorrorBurger || category == OrdersCategory::Brew;
    return vip ? ComplexOrder::OrderKind::Vip : ComplexOrder::OrderKind::Random;
}

}  // namespace

std::shared_ptr<ComplexOrder> GameSettings::GetOrderFor(int level) {
    GameSaveData& save = GameSaveData::Instance();
    // A mode switched by the remote configuration since the mode was saved: forget the saved
    // one, so the random factory is rebuilt for the settings' mode.
    if (_useUnlockOrderAsPlayOrder != save.IsFixedOrderSequenceMode()) {
        // RandomOrdersFactory reads the mode from the save data, not from the settings, so the
        // save has to be updated before anything below asks for that factory.
        _randomOrdersFactory.reset();
        save.UpdateOrdersSequenceType();
    }

    OrdersCacheType& cache = OrdersCache();
    if (std::shared_ptr<ComplexOrder> cached = cache.Get(level)) {
        ICustomersOrderFactory& factory = GetCustomersOrderFactory(cached->Kind());
        // Parts without target items get them from the factory of the order's own kind, changed in
        // place inside the cached order. Parts that already have a list are left alone, so asking
        // again does not redraw them.
        for (CustomersOrder& part : cached->Orders()) {
            if (!part.TargetItems().has_value()) {
                factory.AlterItemsInOrder(part, level);
            }
        }
        return cached;
    }

    const ComplexOrder::OrderKind kind =
        IsVipLevelAvailable(level) ? ComplexOrder::OrderKind::Vip : ComplexOrder::OrderKind::Random;
    auto order =
        std::make_shared<ComplexOrder>(GetCustomersOrderFactory(kind).CreateComplexOrder(level));
    // The kind has to be on the order before it is reused: the cached path above picks the factory
    // by it.
    order->SetKind(kind);
    cache.Add(level, order);
    return order;
}

// The settings own the factory behind the returned reference. Do not keep a reference to the
// random one, as GetOrderFor destroys that factory when the mode changes.
ICustomersOrderFactory& GameSettings::GetCustomersOrderFactory(ComplexOrder::OrderKind kind) {
    switch (kind) {
        case ComplexOrder::OrderKind::Vip:
            return VipOrdersFactory();
        case ComplexOrder::OrderKind::Random:
            return RandomOrdersFactory();
        default:
            throw engine::UsageError(
                engine::Format("Missing orders factory for '{0}'", KindName(kind)));
    }
}

void GameSettings::ForceGenerateLevels(OrdersCategory category) {
    OrdersCacheType& cache = OrdersCache();
    cache.Clear();
    const ComplexOrder::OrderKind kind = ForcedKindFor(category);
    ICustomersOrderFactory& factory = GetCustomersOrderFactory(kind);
    // Orders are stored under levels counted from 0, so a day of three customers fills levels 0, 1
    // and 2.
    for (int level = 0; level < CustomersWithinOneDay(); ++level) {
        auto order = std::make_shared<ComplexOrder>(factory.CreateFakeOrder(category));
        order->SetKind(kind);
        cache.Add(level, std::move(order));
    }
}

ICustomersOrderFactory& GameSettings::RandomOrdersFactory() {
    if (!_randomOrdersFactory) {
        const bool fixedSequence = GameSaveData::Instance().IsFixedOrderSequenceMode();
        // A maker set in makers_ takes the place of the game's own. If the result is null the
        // member stays empty, so the call after the exception tries to build again.
        _randomOrdersFactory = makers_.random
                                   ? makers_.random(_randomLevels, fixedSequence)
                                   : MakeGameRandomOrdersFactory(_randomLevels, fixedSequence);
        if (!_randomOrdersFactory) {
            throw engine::UsageError("Missing orders factory for 'Random'");
        }
    }
    return *_randomOrdersFactory;
}

ICustomersOrderFactory& GameSettings::VipOrdersFactory() {
    if (!_vipOrdersFactory) {
        _vipOrdersFactory =
            makers_.vip ? makers_.vip(_randomLevels) : MakeGameVipOrdersFactory(_randomLevels);
        if (!_vipOrdersFactory) {
            throw engine::UsageError("Missing orders factory for 'Vip'");
        }
    }
    return *_vipOrdersFactory;
}

GameSettings::OrdersCacheType& GameSettings::OrdersCache() {
    if (!_ordersCache) {
        // The number of customers in a day is taken once, when the cache is first needed.
        _ordersCache = std::make_unique<OrdersCacheType>(CustomersWithinOneDay());
    }
    return *_ordersCache;
}
