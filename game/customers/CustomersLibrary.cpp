/*
 * Sorts customer templates into a map by exact type and into lists by type group, then answers
 * lookups from those two tables. An exact type always wins over a group, so random choice happens
 * only for group types. BuildRuntimeCache has to run first, because lookups read only what it
 * stored. One remembered type, shared by all groups, steers the picks of the single-argument
 * lookup.
 */
#include "game/customers/CustomersLibrary.h"

#include "game/customers/CustomerController.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <string>

namespace {

std::string TypeName(CustomerType type) {
    const std::string_view name = engine::EnumTraits<CustomerType>::name(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

// Starts from empty tables and forgets the last pick, so a repeated call rebuilds rather than
// adds.
void CustomersLibrary::BuildRuntimeCache() {
    _typedCustomers.clear();
    _customersGroups.clear();
    _lastVipCustomer.reset();
    for (const TemplateLink<CustomerController>& link : _customers) {
        CustomerController* customer = link.get();
        if (customer == nullptr) {
            engine::Log::Warning("CustomersLibrary has null references.");
            continue;
        }
        const CustomerType type = customer->CustomerType();
        const int value = static_cast<int>(type);
        // The check relies on enum order: the concrete types lie between Boy and ZombieGirl, so a
        // template carrying a group value such as Any is refused.
        if (value < static_cast<int>(CustomerType::Boy) ||
            value > static_cast<int>(CustomerType::ZombieGirl)) {
            engine::Log::Warning(engine::Format("Invalid customer type '{0}' in object '{1}'.",
                                                TypeName(type), customer->gameObject().name()));
            continue;
        }
        if (_typedCustomers.contains(type)) {
            engine::Log::Warning(
                engine::Format("Customer with type '{0}' is already exists. Object '{1}' skipped.",
                               TypeName(type), customer->gameObject().name()));
        } else {
            // The first template of a type keeps the entry; later ones only log a warning.
            _typedCustomers.emplace(type, engine::Ref<CustomerController>(customer));
        }
        // Enum order matters here too: values up to Woman are common. WizardBoy counts as horrible
        // but not undead, and the remaining types count as both.
        if (value <= static_cast<int>(CustomerType::Woman)) {
            AddToGroups(*customer, {CustomerType::AnyCommon, CustomerType::Any});
        } else if (type == CustomerType::WizardBoy) {
            AddToGroups(*customer, {CustomerType::AnyHorrible, CustomerType::Any});
        } else {
            AddToGroups(*customer,
                        {CustomerType::AnyHorrible, CustomerType::AnyUndead, CustomerType::Any});
        }
    }
}

void CustomersLibrary::AddToGroups(CustomerController& customer,
                                   std::initializer_list<CustomerType> groups) {
    for (const CustomerType group : groups) {
        _customersGroups[group].emplace_back(customer);
    }
}

// An exact match returns before the remembered type is read or written, so asking for a concrete
// type does not influence later group picks.
CustomerController* CustomersLibrary::GetCustomer(CustomerType type) {
    if (const auto typed = _typedCustomers.find(type); typed != _typedCustomers.end()) {
        return typed->second.get();
    }
    const auto group = _customersGroups.find(type);
    if (group == _customersGroups.end() || group->second.empty()) {
        return nullptr;
    }
    const Templates& list = group->second;
    CustomerController* picked = nullptr;
    if (_lastVipCustomer) {
        picked = PickAvoiding(list, *_lastVipCustomer);
    } else {
        // With nothing remembered yet, the draw covers the whole list.
        picked = list[engine::Random::Range(0, static_cast<int>(list.size()))].get();
    }
    // A null pick leaves the earlier remembered type in force.
    if (picked != nullptr) {
        _lastVipCustomer = picked->CustomerType();
    }
    return picked;
}

CustomerController* CustomersLibrary::GetCustomer(CustomerType type, CustomerType excluded) const {
    if (const auto typed = _typedCustomers.find(type); typed != _typedCustomers.end()) {
        return typed->second.get();
    }
    const auto group = _customersGroups.find(type);
    if (group == _customersGroups.end() || group->second.empty()) {
        return nullptr;
    }
    return PickAvoiding(group->second, excluded);
}

// With four templates the draw gives index 0, 1 or 2. If index 1 is drawn and has the avoided
// type, index 3 is returned instead. A dead reference is replaced the same way.
CustomerController* CustomersLibrary::PickAvoiding(const Templates& group, CustomerType avoided) {
    // The last template stands in for a pick of the avoided type, so the draw leaves it out.
    const int last = static_cast<int>(group.size()) - 1;
    CustomerController* picked = group[engine::Random::Range(0, last)].get();
    if (picked == nullptr || picked->CustomerType() == avoided) {
        picked = group[last].get();
    }
    return picked;
}

// The test is one-way: Boy matches AnyCommon when the group holds a Boy, but AnyCommon does not
// match Boy, since only group types are keys here.
bool CustomersLibrary::IsCustomerTypeMatched(CustomerType type, CustomerType target) const {
    if (type == target) {
        return true;
    }
    const auto group = _customersGroups.find(target);
    if (group == _customersGroups.end()) {
        return false;
    }
    for (const engine::Ref<CustomerController>& customer : group->second) {
        if (const CustomerController* live = customer.get();
            live != nullptr && live->CustomerType() == type) {
            return true;
        }
    }
    return false;
}
