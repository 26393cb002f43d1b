#pragma once

#include "game/shared/CustomerType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ComplexOrder;

namespace app {

/// One finished customer order as the autoplayer prints it, in the words a player would use:
/// days and levels counted from 1 as the start screen counts days, the customer who came to the
/// counter, the menu category of a part and the names of its items.
struct OrderReport {
    /// One part: its menu category (empty when it has none) and the items it asked for, in
    /// order of first mention.
    struct Part {
        std::string category;
        std::vector<std::pair<std::string, int>> items;  // name, count
    };

    int number = 0;  // counted from 1 in this run
    int day = 0;     // as saved, counted from 0
    int level = 0;   // as saved, counted from 0
    std::string customer;
    bool vip = false;
    std::vector<Part> parts;
    /// Money spent after the order's pay and before the next order (the mini shop).
    struct Purchase {
        std::int64_t spent = 0;
        std::int64_t money = 0;  // the balance after it
    };

    bool right = true;
    std::int64_t paid = 0;   // money gained over the order, rewards included
    std::int64_t money = 0;  // the balance at its end, purchases taken off
    std::vector<Purchase> purchases;

    // The customer and the parts of the order; the rest stays as it is. `atCounter` is the one
    // who came to place it; without one the order's own customer type (maybe a group) is named.
    void Describe(const ComplexOrder& order, std::optional<CustomerType> atCounter = std::nullopt);
    // "order 3: day 4 level 3, girl: Apple x2, Cup x1 | Smoothies: Banana x1; right, paid 120,
    // money 460" ("girl (VIP)" for a VIP order), with the balance before any purchase, which the
    // purchase lines then explain.
    std::string Line() const;
    // One "purchase: spent 250, money 1730" line for each purchase, each ending in a newline.
    std::string PurchaseLines() const;
    // "restart: day 4 level 4 (level abandoned from the options screen)": the attempt that was
    // given up, which counts as no order.
    std::string RestartLine() const;

    // The customer now at the counter, if any.
    static std::optional<CustomerType> CustomerAtCounter();
    // "skip: day 3 level 3 (VIP order declined)": a level passed over with no order played.
    static std::string SkipLine(int day, int level);
    // "purchase: spent 250, money 1730": money gone on something bought.
    static std::string PurchaseLine(std::int64_t spent, std::int64_t money);
};

}  // namespace app
