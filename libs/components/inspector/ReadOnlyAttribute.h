#pragma once

namespace Tovik::Inspector {

/// Marks a field as shown but not editable.
class ReadOnlyAttribute {};

}  // namespace Tovik::Inspector
