#include "app/OrderReport.h"

#include "game/customers/ComplexOrder.h"
#include "game/customers/CustomersOrder.h"
#include "game/items/Item.h"
#include "game/shared/CustomerType.h"
#include "game/shared/TargetSetting.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <sstream>

namespace app {
namespace {

std::string ItemName(const Item* item) {
    if (item == nullptr) {
        return "(missing item)";
    }
    return item->Name().empty() ? item->gameObject().name() : item->Name();
}

OrderReport::Part DescribePart(const CustomersOrder& part) {
    OrderReport::Part described;
    described.setting = std::string(engine::EnumTraits<TargetSetting>::name(part.Setting()));
    if (described.setting.empty()) {
        described.setting = std::to_string(static_cast<int>(part.Setting()));
    }
    if (!part.TargetItems()) {
        return described;
    }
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

}  // namespace

void OrderReport::Describe(const ComplexOrder& order) {
    customer = std::string(engine::EnumTraits<CustomerType>::name(order.Customer()));
    if (customer.empty()) {
        customer = std::to_string(static_cast<int>(order.Customer()));
    }
    parts.clear();
    for (const CustomersOrder& part : order.Orders()) {
        parts.push_back(DescribePart(part));
    }
}

std::string OrderReport::Line() const {
    std::ostringstream line;
    line << "order " << number << ": day " << day << " level " << level << " customer " << customer
         << " parts [";
    for (std::size_t p = 0; p < parts.size(); ++p) {
        line << (p > 0 ? "; " : "") << parts[p].setting << ":";
        for (std::size_t i = 0; i < parts[p].items.size(); ++i) {
            line << (i > 0 ? ", " : " ") << parts[p].items[i].first << " x"
                 << parts[p].items[i].second;
        }
    }
    line << "] " << (right ? "right" : "wrong") << " paid " << paid << " money " << money;
    return line.str();
}

std::string OrderReport::RestartLine() const {
    std::ostringstream line;
    line << "restart: day " << day << " level " << level
         << " (level abandoned from the options screen)";
    return line.str();
}

}  // namespace app
