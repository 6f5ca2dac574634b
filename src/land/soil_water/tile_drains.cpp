#include "land/soil_water/tile_drains.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "formulas/numbers.h"
#include "store/calendar.h"

namespace morvandel {

namespace {

constexpr float pi = 3.142857f;  // 22/7, with which drained basins have been calibrated

/// Height of the drains above the impervious layer, mm.
float drain_height(const Drainage& drains) {
    return drains.dep_imp - drains.ddrain;
}

/// The water above both the drains and field capacity leaves in about `tdrain` hours.
float origtile(const Hru& hru, float water_table, const Basin& basin) {
    if (hru.sol_sw <= hru.sol_sumfc) return 0;
    if (water_table == 0) return basin.drain_co_bsn;  // the limit for drains that lie below the impervious layer
    const float excess = (water_table - drain_height(hru)) / water_table * (hru.sol_sw - hru.sol_sumfc);
    const float share = hru.tdrain > 0 ? 1 - std::exp(-hours_per_day / hru.tdrain) : 1;
    return std::min(basin.drain_co_bsn, share * excess);
}

/// Water that the hollows of the surface hold; negative on a steep slope.
float depstor(float slope) {
    constexpr float roughness = 2;  // cm
    return 0.112f * roughness + 0.031f * square(roughness) - 0.012f * roughness * (100 * slope);
}

float ponded_depth(const Hru& hru, const HruDay& day) {
    if (hru.potsa > 0) return hru.pot_vol / (hru.potsa * 1000);
    if (hru.surfq > 0) return depstor(hru.hru_slp);
    return day.precipday - day.inflpcp - day.etday;
}

/// The soil below some depth.
struct SoilSection {
    float thickness = 0;       ///< mm
    float transmissivity = 0;  ///< mm2/h
};

SoilSection soil_below(const Hru& hru, float depth) {
    SoilSection below;
    for (int j = 1; j <= hru.layers.size(); ++j) {
        const float thickness = std::clamp(hru.layers(j).sol_z - depth, 0.0f, hru.thickness(j));
        below.thickness += thickness;
        below.transmissivity += hru.latksatf * hru.layers(j).sol_k * thickness;
    }
    return below;
}

/// Mean lateral conductivity, mm/h, of the soil under the water table, or of all of it when none is.
float lateral_conductivity(const Hru& hru, float table_depth) {
    const SoilSection saturated = soil_below(hru, table_depth);
    if (saturated.thickness > 0.001f && saturated.transmissivity > 0.001f) {
        return saturated.transmissivity / saturated.thickness;
    }
    const SoilSection whole = soil_below(hru, 0);
    return whole.transmissivity / (0.001f + whole.thickness);
}

/// The radial flow near a drain can be described only if it has a radius and is clear of the impervious layer.
bool has_radial_flow(const Drainage& drains) {
    return drains.re > 0 && drain_height(drains) > drains.re;
}

/// Moody's approximation of the depth below the drains, mm, that allows for the flow converging on them.
float equivalent_depth(const Drainage& drains) {
    const float height = drain_height(drains);
    if (!has_radial_flow(drains)) return std::max(0.0f, std::min(height, drains.re));
    const float ratio = height / drains.sdrain;
    if (ratio < 0.3f) {
        const float alpha = 3.55f - 1.6f * ratio + 2 * square(ratio);
        return height / (1 + ratio * (8 / pi * std::log(height / drains.re) - alpha));
    }
    const float convergence = 8 * (std::log(drains.sdrain / drains.re) - 1.15f);
    return convergence != 0 ? pi * drains.sdrain / convergence : 0;
}

/// Kirkham's geometry factor for drains under ponded water, where the geometry has one.
std::optional<float> kirkham_factor(const Drainage& drains) {
    if (!has_radial_flow(drains)) return {};
    const float to_angle = pi / (2 * drains.dep_imp);
    const float drain = to_angle * drains.re;
    const float image = to_angle * (2 * drain_height(drains) - drains.re);  // mirrored in the impervious layer
    const float own_term = std::tan(image / 2) / std::tan(drain / 2);
    if (own_term <= 1) return {};

    float factor = 2 * std::log(own_term);
    for (const float neighbour : {1.0f, 2.0f}) {
        const float distance = neighbour * to_angle * drains.sdrain;
        if (distance > 20) break;
        const float reach = std::cosh(distance);
        const float divisor = (reach - std::cos(drain)) * (reach + std::cos(image));
        if (divisor <= 0) return {};
        factor += 2 * std::log((reach + std::cos(drain)) * (reach - std::cos(image)) / divisor);
    }
    return factor;
}

/// Kirkham's equation when water stands on a waterlogged soil, else Hooghoudt's; mm a day.
float drains(const Hru& hru, const HruDay& day) {
    const float table_depth = std::min(hru.dep_imp, hru.dep_imp - day.wt_shall);
    const float conductivity = lateral_conductivity(hru, table_depth);
    const float ponded = ponded_depth(hru, day);
    if (ponded > 0.2f * depstor(hru.hru_slp) && table_depth < 5) {
        if (const auto factor = kirkham_factor(hru)) {
            return std::min(hru.drain_co, 301.5929f * conductivity * (hru.ddrain + ponded) / (*factor * hru.sdrain));
        }
    }
    const float head = hru.ddrain - table_depth;
    if (head < 0) return 0;
    return std::min(hru.drain_co, 96 * conductivity * head * (2 * equivalent_depth(hru) + head) / square(hru.sdrain));
}

}  // namespace

void drain_to_tiles(Hru& hru, HruDay& day, const Basin& basin) {
    if (day.wt_shall <= drain_height(hru)) return;
    const float capacity = basin.itdrn ? drains(hru, day) : origtile(hru, day.wt_shall, basin);
    if (capacity <= 0) return;

    float wanted = capacity;
    for (SoilLayer& layer : hru.layers) {
        const float drained = draw(layer.sol_st, wanted, layer.sol_fc);
        wanted -= drained;
        day.qtile += drained;
    }
    hru.sum_soil_water();
}

}  // namespace morvandel
