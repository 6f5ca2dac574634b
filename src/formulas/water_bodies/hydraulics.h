#pragma once

#include <cmath>

#include "formulas/numbers.h"
#include "store/routing/channel.h"

namespace morvandel {

/// Manning's equation: the flow in m3/s through `area` m2, or with an area of 1 the velocity in m/s.
inline float qman(float area, float hydraulic_radius, float n, float slope) {
    return area * std::pow(hydraulic_radius, 0.6666f) * std::sqrt(slope) / n;
}

/// Length of a bank for each metre of its height.
inline float bank_slant(const ChannelShape& shape) {
    return std::sqrt(square(shape.chside) + 1);
}

/// The cross-section and storage times of a channel. Gives the shape a side slope that it can have, if it lacks one.
ChannelHydraulics ttcoef(ChannelShape& shape);

}  // namespace morvandel
