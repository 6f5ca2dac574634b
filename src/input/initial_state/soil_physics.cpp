/*
 * Turns the properties read for an HRU's layers into water contents, storages, erosion factors and
 * a starting water table. soil_phys rates erosion from the top layer, then derive_profile visits
 * the layers in order and sums their storages into the profile. The water table, drains and
 * area-weighted watershed totals come after that, since they build on the finished profile. The
 * sums are added to and not reset, so they must be 0 on entry and the call must be made once per
 * HRU.
 */
#include "input/initial_state/soil_physics.h"

#include <algorithm>
#include <cmath>

#include "formulas/curve_number.h"
#include "formulas/hru_properties.h"
#include "formulas/numbers.h"
#include "formulas/physics.h"

namespace morvandel {

namespace {

/// Wilting point, field capacity and porosity, which rise in that order whatever the inputs are.
void derive_water_contents(SoilLayer& layer) {
    layer.sol_wp = positive_or(0.4f * layer.sol_clay * layer.sol_bd / 100, 0.005f);
    layer.sol_up = layer.sol_wp + layer.sol_awc;
    layer.sol_por = 1 - layer.sol_bd / particle_density;
    // Field capacity must stay below porosity, or no pore space could drain. With porosity 0.4,
    // sol_awc 0.2 and wilting point 0.25, field capacity 0.45 becomes 0.35 and the wilting point
    // 0.15. With sol_awc 0.4 the wilting point would fall to -0.05, so the shares 0.3 and 0.1 are
    // used, and their difference no longer equals sol_awc.
    if (layer.sol_up >= layer.sol_por) {
        layer.sol_up = layer.sol_por - 0.05f;
        layer.sol_wp = layer.sol_up - layer.sol_awc;
        if (layer.sol_wp <= 0) {
            layer.sol_up = 0.75f * layer.sol_por;
            layer.sol_wp = 0.25f * layer.sol_por;
        }
    }
    const float drainable = layer.sol_por - layer.sol_up;
    // The quadratic has no real root: its least value is about 3.09, near a drainable share of
    // 0.109, so vwt stays positive.
    layer.vwt = 437.13f * square(drainable) - 95.08f * drainable + 8.257f;
}

void derive_storages(SoilLayer& layer, float thickness, const SoilProfile& soil) {
    // Storages count from the wilting point up, so a sol_st of 0 still leaves sol_wpmm of water in
    // the layer.
    layer.sol_ul = (layer.sol_por - layer.sol_wp) * thickness;
    layer.sol_fc = (layer.sol_up - layer.sol_wp) * thickness;
    layer.sol_wpmm = layer.sol_wp * thickness;
    layer.sol_st = soil.ffc * layer.sol_fc;
    layer.crdep = 0.916f * soil.sol_crk * std::exp(-0.0012f * layer.sol_z) * thickness;
    // Cracks close as the layer wets: at field capacity the volume is 0, and with ffc 0.6 it is
    // 0.4 of crdep.
    layer.volcr = layer.crdep * (layer.sol_fc - layer.sol_st) / layer.sol_fc;
}

void derive_profile(SoilProfile& soil) {
    float pores = 0;  // mm
    for (int number = 1; number <= soil.layers.size(); ++number) {
        SoilLayer& layer = soil.layers(number);
        const float thickness = soil.thickness(number);
        derive_water_contents(layer);
        derive_storages(layer, thickness, soil);
        soil.sol_sumul += layer.sol_ul;
        soil.sol_sumfc += layer.sol_fc;
        soil.sol_sumwp += layer.sol_wpmm;
        soil.sol_sw += layer.sol_st;
        pores += layer.sol_por * thickness;
    }
    // Inverts the porosity formula of derive_water_contents for the thickness-weighted mean
    // porosity.
    soil.sol_avbd = particle_density * (1 - pores / soil.layers.last().sol_z);
}

void start_water_table(Hru& hru) {
    hru.sol_swpwt = hru.sol_sw;
    if (hru.ffc > 1) hru.wat_tbl = (hru.sol_sumul - hru.ffc * hru.sol_sumfc) / hru.layers.last().sol_z;
}

float small_aggregates(float clay) {
    if (clay < 0.25f) return 2 * clay;
    // The pieces meet at 0.5 for clay 0.25 and at 0.57 for clay 0.5, so the share has no jumps.
    if (clay <= 0.5f) return 0.28f * (clay - 0.25f) + 0.5f;
    return 0.57f;
}

/// The sizes into which rain breaks the top layer. The large aggregates are what is left.
SedimentClasses detached_sizes(const SoilLayer& top) {
    const float clay = top.sol_clay / 100;
    SedimentClasses sizes{.san = 2.49f * (top.sol_sand / 100) * (1 - clay),
                          .sil = 0.13f * (top.sol_silt / 100),
                          .cla = 0.2f * clay,
                          .sag = small_aggregates(clay)};
    const float rest = 1 - sizes.total();
    // 1 - rest is the total, so the division scales the sizes to sum to 1. Sand 80, silt 10 and
    // clay 10 per cent total about 2.03 before it.
    if (rest < 0) return sizes / (1 - rest);
    sizes.lag = rest;
    return sizes;
}

/// Suction at the wetting front of Green & Ampt infiltration, mm.
float wetting_front_suction(const SoilLayer& top) {
    const float clay = top.sol_clay;
    const float sand = top.sol_sand;
    const float pores = top.sol_por;
    return 10 * std::exp(6.5309f - 7.32561f * pores + 3.809479f * square(pores) + 0.001583f * square(clay) +
                         0.000344f * sand * clay - 0.049837f * sand * pores + 0.001608f * square(pores * sand) +
                         0.001602f * square(pores * clay) - 0.0000136f * square(sand) * clay -
                         0.003479f * square(clay) * pores - 0.000799f * square(sand) * pores);
}

}  // namespace

void soil_phys(Hru& hru, const Basin& basin, Watershed& watershed) {
    SoilLayer& top = hru.layers(1);
    hru.rock_factor = std::exp(-0.053f * top.sol_rock);
    hru.usle_mult = erosion_multiplier(hru, hru.usle_p);
    hru.det = detached_sizes(top);

    derive_profile(hru);
    start_water_table(hru);
    place_drains(hru, hru);
    if (basin.green_ampt()) {
        // Must stay after detached_sizes, which uses the sand as read; from here on sand is what
        // clay and silt leave.
        top.sol_sand = 100 - top.sol_clay - top.sol_silt;
        hru.wfsh = wetting_front_suction(top);
    }
    curno(hru.cn2, hru, hru);

    const float share = hru.hru_km / watershed.da_km;
    watershed.wshd_sw += share * hru.sol_sw;
    watershed.wshd_snob += share * hru.sno_hru;
}

}  // namespace morvandel
