/*
 * Turns the stored build-up time into a load of solids, takes off the swept share, and stores the
 * time that matches the remainder.
 */
#include "crop/management/street_sweeping.h"

#include <algorithm>

#include "formulas/build_up.h"
#include "formulas/numbers.h"

namespace morvandel {

void sweep(UrbanArea& area, const UrbanLand& land) {
    const float left = solids_built_up(land, area.twash) * (1 - std::clamp(area.sweepeff, 0.0f, 1.0f));
    area.twash = days_to_build_up(land, zero_below(left));
}

}  // namespace morvandel
