/*
 * Derives erosion, overland flow, drainage and size values of an HRU, and returns them or writes
 * them into the structures it is given. set_share computes areas and pothole capacities afresh
 * from a share, while the scaling functions multiply stored amounts in place, so calling one twice
 * applies its factor twice. place_drains reads the layer depths, which must be set before it.
 */
#include "formulas/hru_properties.h"

#include <cmath>

#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// Drains on the boundary of two layers belong to the lower one.
int layer_at(float depth, const SoilProfile& soil, int otherwise) {
    for (int layer = 1; layer <= soil.layers.size(); ++layer) {
        // The strict comparison decides the boundary: with sol_z at 10 and 300, a drain at 10 mm
        // falls in layer 2.
        if (depth < soil.layers(layer).sol_z) return layer;
    }
    return otherwise;
}

}  // namespace

float slope_factor(float length, float slope) {
    constexpr float standard_plot = 22.128f;  // m
    const float exponent = 0.6f * (1 - std::exp(-35.835f * slope));
    const float sine = std::sin(std::atan(slope));
    return std::pow(length / standard_plot, exponent) * (65.41f * square(sine) + 4.56f * sine + 0.065f);
}

float erosion_multiplier(const Erosion& erosion, float practice_factor) {
    return erosion.rock_factor * erosion.usle_k * practice_factor * erosion.usle_ls * 11.8f;
}

float overland_time(const HruGeometry& hru, float roughness) {
    return 0.0556f * std::pow(hru.slsubbsn * roughness, 0.6f) / std::pow(hru.hru_slp, 0.3f);
}

void place_drains(Drainage& drains, const SoilProfile& soil) {
    drains.ldrain = drains.ddrain > 0 ? layer_at(drains.ddrain, soil, drains.ldrain) : 0;
    const bool lagged = drains.ldrain > 0 && drains.gdrain > 0.01f;
    // The share of the water that drains within a day: a gdrain of 48 h gives 1 - exp(-0.5), about
    // 0.39.
    drains.tile_ttime = lagged ? 1 - std::exp(-hours_per_day / drains.gdrain) : 0;
}

void set_share(Hru& hru, float share, float sub_km) {
    hru.hru_fr = positive_or(share, 1e-7f);
    // Each size builds on the one before: a share of 0.2 of 10 km2 gives 2 km2, then 200 ha.
    hru.hru_km = sub_km * hru.hru_fr;
    hru.hru_ha = ha_per_km2 * hru.hru_km;
    hru.pot_volx = m3_per_mm_ha * hru.pot_volxmm * hru.hru_ha;
    hru.pot_tile = m3_per_mm_ha * hru.pot_tilemm * hru.hru_ha;
}

void scale_water_use(WaterUse& use, float factor) {
    for (Monthly<float>* source : {&use.wupnd, &use.wushal, &use.wudeep}) {
        for (float& withdrawal : *source) withdrawal *= factor;
    }
}

void scale_size(Pond& pond, float factor) {
    for (float* size : {&pond.psa, &pond.esa, &pond.pvol, &pond.evol, &pond.vol}) *size *= factor;
}

void scale_size(Wetland& wetland, float factor) {
    for (float* size : {&wetland.nsa, &wetland.mxsa, &wetland.nvol, &wetland.mxvol, &wetland.vol}) *size *= factor;
}

}  // namespace morvandel
