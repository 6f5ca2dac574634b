#pragma once

#include <algorithm>
#include <cmath>

namespace morvandel {

/// The share of what is sprayed or spread over a field that lands on leaves of area index `laiday`.
inline float canopy_share(float laiday) {
    return std::max((1.99532f - std::erfc(1.333f * laiday - 2)) / 2.1f, 0.0f);
}

}  // namespace morvandel
