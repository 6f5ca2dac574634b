#include "crop/growth/water_uptake.h"

#include <algorithm>
#include <cmath>

#include "crop/growth/plant_classes.h"
#include "crop/growth/roots.h"
#include "formulas/numbers.h"

namespace morvandel {

namespace {

/// How strongly water uptake favours the top of the root zone.
constexpr float ubw = 10;

/// Annuals reach their full depth at 40 % of their heat units; other plants always have it. mm
float root_depth(const Hru& hru, const Crop& crop) {
    constexpr float seedling_depth = 10;
    if (!is_annual(crop)) return hru.sol_zmx;
    return std::max(std::min(2.5f * hru.phuacc * hru.sol_zmx, hru.sol_zmx), seedling_depth);
}

/// Roots run short of air as the soil fills from field capacity to saturation.
float aeration_factor(const SoilProfile& soil) {
    constexpr SCurve waterlogging{0.176f, 4.544f};
    if (soil.sol_sw <= soil.sol_sumfc) return 1;
    return 1 - waterlogging((soil.sol_sw - soil.sol_sumfc) / (soil.sol_sumul - soil.sol_sumfc));
}

/// Each layer gives its own part of the demand, and the share `epco` of what those above could not give. Returns mm.
float transpire(SoilProfile& soil, float ep_max, float sol_rd) {
    const float uobw = 1 - std::exp(-ubw);
    float demand_above = 0;
    float taken = 0;
    for (SoilLayer& layer : soil.layers) {
        const float reach = sol_rd <= least_root_depth ? 1 : 1 - std::exp(-ubw * root_zone_above(layer.sol_z, sol_rd));
        const float demand_to_bottom = ep_max * reach / uobw;
        const float demand = demand_to_bottom - demand_above + soil.epco * (demand_above - taken);
        const float given = std::min(demand, layer.sol_st);
        layer.sol_st = std::max(layer.sol_st - given, negligible);
        taken += given;
        demand_above = demand_to_bottom;
        if (layer.sol_z >= sol_rd) break;
    }
    return taken;
}

}  // namespace

void swu(Hru& hru, HruDay& day, const Crop& crop) {
    hru.stsol_rd = day.sol_rd = root_depth(hru, crop);
    if (day.ep_max <= 0.01f) {
        hru.strsw = 1;
        return;
    }
    hru.strsa = aeration_factor(hru);
    day.ep_day = transpire(hru, day.ep_max, day.sol_rd);
    hru.strsw = std::min(day.ep_day / day.ep_max, 1.0f);  // rounding can take it a little above
    hru.sum_soil_water();
}

}  // namespace morvandel
