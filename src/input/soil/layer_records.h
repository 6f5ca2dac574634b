#pragma once

#include "records/format.h"
#include "store/types/numbered.h"

namespace morvandel {

/// The most layers that a soil file can describe.
constexpr int max_layers = 25;

/// A line of the soil file or of the chemical file: a label, then a field for each layer.
inline const Format layer_format("(27x,*(f12.2))");

using LayerValues = NumberedArray<float, max_layers>;

}  // namespace morvandel
