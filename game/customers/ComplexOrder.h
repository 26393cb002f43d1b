#pragma once

#include "game/customers/CustomersOrder.h"
#include "game/shared/CustomerType.h"

#include "engine/core/EnumTraits.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// A customer's whole order: who places it, its parts in playing order, its kind and quote.
class ComplexOrder {
public:
    enum class OrderKind : int {
        Predefined = 0,
        Special = 1,
        Random = 2,
        Vip = 3,
    };

    ComplexOrder() = default;
    explicit ComplexOrder(CustomerType customer) : _customer(customer) {}
    ComplexOrder(CustomerType customer, std::vector<CustomersOrder> orders)
        : _customer(customer), _orders(std::move(orders)) {}

    ComplexOrder(ComplexOrder&&) noexcept = default;
    ComplexOrder& operator=(ComplexOrder&&) noexcept = default;

    CustomerType Customer() const { return _customer; }
    // The list is fixed at construction; its parts may change.
    std::span<const CustomersOrder> Orders() const { return _orders; }
    std::span<CustomersOrder> Orders() { return _orders; }
    OrderKind Kind() const { return _kind; }
    void SetKind(OrderKind value) { _kind = value; }
    const std::optional<std::string>& Quote() const { return _quote; }
    void SetQuote(std::optional<std::string> value) { _quote = std::move(value); }

    bool IsWrong() const;
    bool IsVip() const { return _kind == OrderKind::Vip; }

    // The customer and clones of the parts; kind and quote are not copied.
    ComplexOrder Clone() const;

private:
    CustomerType _customer = CustomerType::Any;
    std::vector<CustomersOrder> _orders;
    OrderKind _kind = OrderKind::Predefined;
    std::optional<std::string> _quote;
};

template <>
struct engine::EnumTable<ComplexOrder::OrderKind> {
    static constexpr std::array<EnumEntry<ComplexOrder::OrderKind>, 4> entries{{
        {ComplexOrder::OrderKind::Predefined, "Predefined"},
        {ComplexOrder::OrderKind::Special, "Special"},
        {ComplexOrder::OrderKind::Random, "Random"},
        {ComplexOrder::OrderKind::Vip, "Vip"},
    }};
};

/// An authored list of whole orders; nothing reads it.
using OrdersList = std::vector<ComplexOrder>;
