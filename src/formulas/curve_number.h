#pragma once

#include "store/hru/soil.h"
#include "store/hru/surface.h"

namespace morvandel {

/// The water, mm, that land of this curve number can retain.
inline float retention(float curve_number) {
    return 254 * (100 / curve_number - 1);
}

/// Gives an HRU the curve number `cnn` for average moisture, and all that follows from it. 0 changes nothing.
/// The retention index starts at 90 % of its maximum, and keeps its share of that when the number changes later.
void curno(float cnn, CurveNumber& numbers, const SoilProfile& soil);

}  // namespace morvandel
