#include "land/soil_water/water_table.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"

namespace morvandel {

namespace {

/// The water table rises and falls with the soil water, by the drainable porosity of the layer that it stands in.
float tracked_height(Hru& hru) {
    int j = 1;
    while (j < hru.layers.size() && hru.layers(j).sol_z <= hru.wat_tbl) ++j;
    hru.wat_tbl = std::min(hru.dep_imp, hru.wat_tbl + (hru.sol_swpwt - hru.sol_sw) * hru.layers(j).vwt);
    hru.sol_swpwt = hru.sol_sw;
    return hru.dep_imp - hru.wat_tbl;
}

/// The water table appears at field capacity, and reaches the surface well before the soil is saturated.
float height_by_wetness(const Hru& hru) {
    if (hru.sol_sw <= hru.sol_sumfc) return 0;
    const float waterlogged = std::max(1.1f * hru.sol_sumfc, 0.5f * hru.sol_sumul);
    return hru.dep_imp * std::min(1.0f, (hru.sol_sw - hru.sol_sumfc) / (waterlogged - hru.sol_sumfc));
}

}  // namespace

float perched_water_table(Hru& hru, const Basin& basin) {
    return basin.iwtdn ? tracked_height(hru) : height_by_wetness(hru);
}

void wattable(Drainage& drainage, const HruDay& day, int nd_30) {
    constexpr float deepest = 2.5f;  // m
    drainage.rfqeo_30d(nd_30) = day.precipday - day.qday - day.pet_day;
    drainage.eo_30d(nd_30) = day.pet_day;
    const float surplus = sum_of(drainage.rfqeo_30d);
    const float demand = sum_of(drainage.eo_30d);

    const float rate = demand > 1e-4f ? std::min(0.1f, std::abs(surplus / demand)) : 0;
    const float target = surplus > 0 ? 0 : deepest;
    const float depth = zero_below(drainage.wtab);
    drainage.wtab = depth - rate * (depth - target);
}

}  // namespace morvandel
