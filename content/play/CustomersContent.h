#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

class CustomerController;

namespace content {

// The customers' animator controller, shared by every customer and passer.
inline constexpr const char* CustomerAnimatorPath = "Animators/Customer";

// The customer templates the library names, one per customer type ("Customers/<Type>").
const std::vector<std::string>& CustomerTemplateNames();
// The passer templates behind the shop ("Passers/<Name>").
const std::vector<std::string>& PasserTemplateNames();

// Registers the animator controller and every customer and passer template.
void RegisterCustomersContent();

// The passer templates, built on first request.
std::vector<engine::Ref<CustomerController>> LoadPasserTemplates();

}  // namespace content
