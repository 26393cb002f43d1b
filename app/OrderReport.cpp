/*
 * Turns an order into the text lines the autoplayer prints. Describe copies the customer, the VIP
 * flag and the parts out of the order, and Line formats those copies with the number, day, level,
 * result and money fields, which Describe leaves alone. Line and PurchaseLines read the same
 * purchases: one shows the balance before them, the other how each changed it.
 */
#include "app/OrderReport.h"

#include "app/ScreenLocator.h"

#include "game/customers/CategoryNames.h"
#include "game/customers/ComplexOrder.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomersOrder.h"
#include "game/customers/CustomersQueueController.h"
#include "game/items/Item.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Find.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace app {
namespace {

constexpr std::string_view GroupPrefix = "Any";

// A null item still gets a label, so it shows up in the report as an entry. An item with an empty
// name goes by its game object's name.
std::string ItemName(const Item* item) {
    if (item == nullptr) {
        return "(missing item)";
    }
    return item->Name().empty() ? item->gameObject().name() : item->Name();
}

// "WizardBoy" reads "wizard boy"; a group, "AnyHorrible", reads "horrible customer".
std::string CustomerWords(CustomerType type) {
    std::string_view name = engine::EnumTraits<CustomerType>::name(type);
    if (name.empty()) {
        return "customer";
    }
    const bool group = name.starts_with(GroupPrefix);
    if (group) {
        name.remove_prefix(GroupPrefix.size());
    }
    // The empty check keeps a space from landing before the first capital. The casts matter
    // because isupper and tolower are undefined for negative char values.
    std::string words;
    for (const char c : name) {
        if (std::isupper(static_cast<unsigned char>(c)) != 0 && !words.empty()) {
            words += ' ';
        }
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The bare name "Any" leaves nothing after the prefix, so it reads "any customer".
    if (group) {
        words += words.empty() ? "any customer" : " customer";
    }
    return words;
}

OrderReport::Part DescribePart(const CustomersOrder& part) {
    OrderReport::Part described;
    described.category = std::string(CategoryNames::GetFor(part.OrdersCategory()));
    if (!part.TargetItems()) {
        return described;
    }
    // Items are counted by name, so different items with the same name share one entry. The linear
    // search keeps the order of first mention: Apple, Cup, Apple gives Apple 2, Cup 1.
    for (const engine::Ref<Item>& item : *part.TargetItems()) {
        const std::string name = ItemName(item.get());
        const auto found = std::find_if(described.items.begin(), described.items.end(),
                                        [&](const auto& entry) { return entry.first == name; });
        if (found == described.items.end()) {
            described.items.emplace_back(name, 1);
        } else {
            ++found->second;
        }
    }
    return described;
}

// The saves count from 0; the start screen shows day 1 first.
std::string DayLevel(int day, int level) {
    return "day " + std::to_string(day + 1) + " level " + std::to_string(level + 1);
}

}  // namespace

void OrderReport::Describe(const ComplexOrder& order, std::optional<CustomerType> atCounter) {
    customer = CustomerWords(atCounter.value_or(order.Customer()));
    vip = order.IsVip();
    // Without this, describing a second order with the same report would append to the old parts.
    parts.clear();
    for (const CustomersOrder& part : order.Orders()) {
        parts.push_back(DescribePart(part));
    }
}

std::string OrderReport::Line() const {
    std::ostringstream line;
    line << "order " << number << ": " << DayLevel(day, level) << ", " << customer
         << (vip ? " (VIP):" : ":");
    if (parts.empty()) {
        line << " (nothing)";
    }
    for (std::size_t p = 0; p < parts.size(); ++p) {
        line << (p > 0 ? " |" : "");
        if (!parts[p].category.empty()) {
            line << " " << parts[p].category << ":";
        }
        for (std::size_t i = 0; i < parts[p].items.size(); ++i) {
            line << (i > 0 ? ", " : " ") << parts[p].items[i].first << " x"
                 << parts[p].items[i].second;
        }
        if (parts[p].items.empty()) {
            line << " (nothing)";
        }
    }
    // The balance before any purchase is rebuilt from the first one: 250 spent, leaving 1730,
    // gives 1980. This relies on purchases being kept in the order they were made.
    const std::int64_t beforePurchases =
        purchases.empty() ? money : purchases.front().money + purchases.front().spent;
    line << "; " << (right ? "right" : "wrong") << ", paid " << paid << ", money "
         << beforePurchases;
    return line.str();
}

std::string OrderReport::PurchaseLines() const {
    std::string lines;
    for (const Purchase& purchase : purchases) {
        lines += PurchaseLine(purchase.spent, purchase.money) + "\n";
    }
    return lines;
}

std::string OrderReport::RestartLine() const {
    return "restart: " + DayLevel(day, level) + " (level abandoned from the options screen)";
}

std::optional<CustomerType> OrderReport::CustomerAtCounter() {
    // A missing queue and an empty counter give the same empty answer, on which Describe falls
    // back to the order's own customer type.
    const CustomersQueueController* queue = ScreenLocator::FindFirst<CustomersQueueController>();
    const CustomerController* customer = queue != nullptr ? queue->CurrentCustomer() : nullptr;
    if (customer == nullptr) {
        return std::nullopt;
    }
    return customer->CustomerType();
}

std::string OrderReport::SkipLine(int day, int level) {
    return "skip: " + DayLevel(day, level) + " (VIP order declined)";
}

std::string OrderReport::PurchaseLine(std::int64_t spent, std::int64_t money) {
    return "purchase: spent " + std::to_string(spent) + ", money " + std::to_string(money);
}

}  // namespace app
