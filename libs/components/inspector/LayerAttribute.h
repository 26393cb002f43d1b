#pragma once

namespace Tovik::Inspector {

/// Marks an integer field as a physics layer number.
class LayerAttribute {};

}  // namespace Tovik::Inspector
