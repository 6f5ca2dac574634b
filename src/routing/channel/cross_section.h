#pragma once

#include "store/routing/reach.h"

// A reach is a trapezoid. Above its banks lies a second one, the flood plain: five times as wide, with sides of 1 in 4.

namespace morvandel {

/// The part of the cross-section that holds water.
struct WettedSection {
    float depth = 0;      ///< m
    float area = 0;       ///< m2
    float perimeter = 0;  ///< m
};

/// Width of the water surface, m.
float top_width(const ReachWater& reach, float depth);

/// The section that has the given area.
WettedSection section_of_area(const ReachWater& reach, float area);

/// The shallowest section that carries a `flow` above 0, m3/s, in whole centimetres above the bed or above the banks.
/// The search starts at `likely_depth`, which does not change its result.
WettedSection section_carrying(const ReachWater& reach, float flow, float likely_depth);

}  // namespace morvandel
