#include "land/soil_water/percolation.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "land/soil_water/cracks.h"
#include "land/soil_water/tile_drains.h"
#include "land/soil_water/water_table.h"
#include "land/urban/septic.h"
#include "store/calendar.h"

namespace morvandel {

namespace {

/// What leaves a layer in a day, mm.
struct LayerOutflow {
    float percolation = 0;
    float lateral = 0;
};

/// The state of the septic system if this layer is its biozone.
SepticStatus biozone_status(const SepticSystem& system, int j) {
    return j == system.i_sep ? system.isep_opt : SepticStatus::none;
}

/// Share of the water above field capacity that percolates in a day. Its travel time is `drainable` mm over
/// `conductivity` mm/h, and at least 2 hours.
float percolating_share(float drainable, float conductivity) {
    if (drainable <= 2 * conductivity) return 0.99999386f;
    return conductivity > 0 ? 1 - std::exp(-hours_per_day / (drainable / conductivity)) : 0;
}

/// Biomass slows a working biozone, the more so the drier it is.
float biozone_percolation(const SoilLayer& layer, float excess) {
    const float drainable = layer.sol_ul - layer.sol_fc;
    const float reduced = drainable > 0 ? layer.sol_k * excess / drainable : layer.sol_k;
    const float conductivity = std::min(layer.sol_k, std::max(negligible, reduced));
    return std::min(excess * percolating_share(drainable, conductivity), hours_per_day * conductivity);
}

/// Share of the percolation out of the soil that is not held back by the impervious layer beneath.
float share_past_impervious_layer(const Hru& hru) {
    constexpr SCurve by_gap{8.833f, 2.598f};
    const float gap = (hru.dep_imp - hru.layers.last().sol_z) / mm_per_m;  // m
    return gap < 1e-4f ? 0 : by_gap(gap);
}

/// The kinematic storage model: the saturated part of the layer drains down the hillslope.
float lateral_flow(const Hru& hru, int j, float excess) {
    const SoilLayer& layer = hru.layers(j);
    const float drainable_porosity = (layer.sol_ul - layer.sol_fc) / hru.thickness(j);
    if (drainable_porosity <= 0) return 0;
    const float saturated_at_outlet = 2 * excess / drainable_porosity;  // mm
    return std::clamp(0.024f * saturated_at_outlet * layer.sol_k * hru.hru_slp / hru.slsoil, 0.0f, excess);
}

/// Shares the `excess` mm above field capacity of a layer between percolation, lateral flow and the layer itself.
LayerOutflow percmicro(const Hru& hru, HruDay& day, int j, float excess) {
    const SoilLayer& layer = hru.layers(j);
    if (layer.sol_tmp <= 0) return {};

    LayerOutflow out{.lateral = lateral_flow(hru, j, excess)};
    const SepticStatus septic = biozone_status(hru, j);
    if (septic == SepticStatus::active) {
        out.percolation = day.bz_perc = biozone_percolation(layer, excess);
    } else if (septic != SepticStatus::failing) {
        out.percolation = excess * percolating_share(layer.sol_ul - layer.sol_fc, layer.sol_k);
    }
    if (j == hru.layers.size()) out.percolation *= share_past_impervious_layer(hru);

    const float total = out.percolation + out.lateral;
    if (total <= excess) return out;
    return {excess * (out.percolation / total), excess * (out.lateral / total)};
}

/// Returns the water above saturation that a layer passes down. The last layer passes it up instead, and what a
/// saturated profile cannot hold is lost.
float sat_excess(SoilProfile& soil, HruDay& day, int j) {
    if (soil.layers(j).sol_st - soil.layers(j).sol_ul <= 1e-4f) return 0;
    float water = soil.layers(j).spill();
    if (j < soil.layers.size()) return water;

    for (int above = j - 1; above >= 1 && water > 0; --above) {
        soil.layers(above).sol_st += water;
        water = soil.layers(above).spill();
    }
    day.water_leak += water;
    return 0;
}

/// Drains one layer, which has had its inflow; returns the percolation out of it.
float drain_layer(Hru& hru, HruDay& day, const Surroundings& around, int j, bool discharging) {
    SoilLayer& layer = hru.layers(j);
    const float excess = layer.sol_st - layer.sol_fc;
    layer.flat = 0;
    if (excess <= 1e-5f) return 0;

    LayerOutflow out = percmicro(hru, day, j, excess);
    layer.sol_st = std::max(negligible, layer.sol_st - out.percolation - out.lateral);
    if (hru.isep_opt == SepticStatus::none) {
        out.percolation += sat_excess(hru, day, j);
    } else if (biozone_status(hru, j) == SepticStatus::failing) {
        back_up_effluent(hru, around, discharging);
    }
    layer.flat = zero_below(out.lateral);
    layer.sol_prk += out.percolation;
    hru.latq = zero_below(hru.latq + out.lateral);
    return out.percolation;
}

}  // namespace

void percmain(Hru& hru, HruDay& day, const Surroundings& around, Effluent effluent) {
    const bool discharging = effluent == Effluent::added && hru.septic_in_service(around.calendar.iyr);
    float descending = day.aird + day.inflpcp;
    if (around.basin.icrk) descending -= percmacro(hru, day);

    for (int j = 1; j <= hru.layers.size(); ++j) {
        SoilLayer& layer = hru.layers(j);
        layer.sol_st += descending;
        if (discharging && j == hru.i_sep && layer.sol_tmp > 0) {
            day.qstemm = hru.qstemm;
            layer.sol_st += day.qstemm;
        }
        descending = drain_layer(hru, day, around, j, discharging);
    }
    hru.sepbtm += descending;
    hru.sum_soil_water();

    day.wt_shall = hru.dep_imp;
    if (hru.second_layer().sol_tmp <= 0) return;
    day.wt_shall = perched_water_table(hru, around.basin);
    if (hru.ddrain > 0) drain_to_tiles(hru, day, around.basin);
}

}  // namespace morvandel
