#pragma once

#include "game/items/ItemsLibraryLink.h"

#include "game/shared/CustomerType.h"

#include "framework/core/ScriptableSingleton.h"

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/json/Members.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

class CustomerController;

/// The customer templates, looked up by type or by type group ("CustomersLibrary" settings).
/// Group picks avoid giving the same type twice in a row.
class CustomersLibrary : public PlexaTools::ScriptableSingleton<CustomersLibrary> {
public:
    // Builds the type map and the groups; call once before any customer is made.
    void BuildRuntimeCache();

    // The type's own template, or a group pick; null when the library holds neither.
    CustomerController* GetCustomer(CustomerType type);
    // The same without the remembered pick: a group pick avoids the excluded type.
    CustomerController* GetCustomer(CustomerType type, CustomerType excluded) const;
    // Equal types, or a target group holding a template of that type.
    bool IsCustomerTypeMatched(CustomerType type, CustomerType target) const;

    // Authored
    void SetCustomers(std::vector<TemplateLink<CustomerController>> value) {
        _customers = std::move(value);
    }

    VENDEL_MEMBERS(CustomersLibrary, VENDEL_MEMBER(_customers));

private:
    using Templates = std::vector<engine::Ref<CustomerController>>;

    void AddToGroups(CustomerController& customer, std::initializer_list<CustomerType> groups);
    // An index from 0 to n - 2, moved to the last template when it has the avoided type.
    static CustomerController* PickAvoiding(const Templates& group, CustomerType avoided);

    std::vector<TemplateLink<CustomerController>> _customers;

    // Run-time state
    std::map<CustomerType, engine::Ref<CustomerController>> _typedCustomers;
    std::map<CustomerType, Templates> _customersGroups;
    std::optional<CustomerType> _lastVipCustomer;
};

template <>
struct engine::TypeName<CustomersLibrary> {
    static constexpr std::string_view Short = "CustomersLibrary";
    static constexpr std::string_view Full = "CustomersLibrary";
};
