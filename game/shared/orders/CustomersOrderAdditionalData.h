#pragma once

/// Extra data of one order part, one kind per mini-game; the part owns it.
class CustomersOrderAdditionalData {
public:
    CustomersOrderAdditionalData() = default;
    virtual ~CustomersOrderAdditionalData() = default;
    CustomersOrderAdditionalData(const CustomersOrderAdditionalData&) = default;
    CustomersOrderAdditionalData& operator=(const CustomersOrderAdditionalData&) = default;
};
