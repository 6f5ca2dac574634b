#include "land/impoundments/pothole.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

const Format pothole_row("(2i4,6f10.2)");

/// A nutrient pool, and the HRU's load that feeds it and gets its outflow.
struct Route {
    float Pothole::*pool;
    float HruFlows::*load;
};

constexpr std::array<Route, 6> routes{{
    {&Pothole::pot_no3, &HruFlows::surqno3},
    {&Pothole::pot_solp, &HruFlows::surqsolp},
    {&Pothole::pot_orgn, &HruFlows::sedorgn},
    {&Pothole::pot_orgp, &HruFlows::sedorgp},
    {&Pothole::pot_mps, &HruFlows::sedminps},
    {&Pothole::pot_mpa, &HruFlows::sedminpa},
}};

/// ha; the water stands in a cone whose sides have the slope of the HRU.
float surface_area(const Hru& hru) {
    constexpr float pi = 3.1416f;
    const float area = hru.pot_vol > 0 ? pi * std::pow(3 * hru.pot_vol / (pi * hru.hru_slp), 0.6666f) / m2_per_ha : 0;
    return std::min(area > negligible ? area : 0.001f, hru.hru_ha);
}

/// Takes the pothole's share of all that the HRU yields, except the nutrients in its groundwater.
void catch_inflow(Hru& hru, PotholeDay& day) {
    const auto divert = [&](auto& yield) {
        const auto diverted = yield * hru.pot_fr;
        yield *= 1 - hru.pot_fr;
        return diverted;
    };
    day.potflwi = divert(hru.qdr) * hru.hru_ha * m3_per_mm_ha;
    day.potsedi = divert(hru.sedyld);
    hru.pot_vol += day.potflwi;
    hru.pot_sed += day.potsedi;
    hru.pot_classes += divert(hru.sedyld_classes);
    for (const Route& route : routes) hru.*route.pool += divert(hru.*route.load) * hru.hru_ha;
    hru.pot_no3 += divert(hru.latno3) * hru.hru_ha;
}

/// Lets out `water` m3 with its share of the sediment and nutrients, and adds them to the HRU's yields.
void let_out(Hru& hru, PotholeDay& day, float water) {
    if (water <= 0) return;
    const float share = water < hru.pot_vol ? water / hru.pot_vol : 1;
    const auto take = [share](auto& stock) {
        const auto taken = stock * share;
        stock -= taken;
        return taken;
    };
    hru.pot_vol -= water;
    hru.qdr += water / (m3_per_mm_ha * hru.hru_ha);
    const float sediment = take(hru.pot_sed);
    day.potsedo += sediment;
    hru.sedyld += sediment;
    hru.sedyld_classes += take(hru.pot_classes);
    for (const Route& route : routes) hru.*route.load += take(hru.*route.pool) / hru.hru_ha;
}

/// The share of a size class that is still suspended after a day in `depth` mm of water. At `half_depth` it is half.
float suspended_share(float depth, float half_depth) {
    return depth <= half_depth ? 0.5f * depth / half_depth : 1 - 0.5f * half_depth / depth;
}

/// Sand and aggregates settle at once, and silt and clay the faster the shallower the water is.
void settle(Hru& hru) {
    const float depth = hru.pot_vol / (hru.potsa * m3_per_mm_ha);
    const float clay_left = suspended_share(depth, 10);
    const float before = hru.pot_classes.total();
    hru.pot_classes = {.sil = hru.pot_classes.sil * suspended_share(depth, 1000),
                       .cla = hru.pot_classes.cla * clay_left};
    hru.pot_sed *= before > 0 ? hru.pot_classes.total() / before : clay_left;

    for (float* pool : {&hru.pot_orgn, &hru.pot_orgp, &hru.pot_mps, &hru.pot_mpa}) *pool *= 0.75f * clay_left;
    for (float* pool : {&hru.pot_no3, &hru.pot_solp}) *pool *= 1 - hru.pot_no3l;
}

/// m3 that could seep in a day: at full conductivity into dry soil, and none from field capacity on.
float possible_seepage(const Hru& hru) {
    const float wetness = hru.sol_sw / hru.sol_sumfc;
    const float openness = wetness < 0.5f ? 1 : std::max(1 - wetness, 0.0f);
    return hru.layers(1).sol_k * openness * hru.potsa * (hours_per_day * m3_per_mm_ha);
}

/// Fills the pores with `water` mm from the top down; returns what is left below the last layer.
float soak(SoilProfile& soil, float water) {
    for (int j = 1; j <= soil.layers.size(); ++j) {
        SoilLayer& layer = soil.layers(j);
        const float pores = soil.thickness(j) * layer.sol_por;
        const float offered = layer.sol_st + water;
        layer.sol_st = std::min(offered, pores);
        water = offered - layer.sol_st;
        if (water == 0) break;
    }
    soil.sum_soil_water();
    return water;
}

/// m3 that could evaporate in a day. The canopy shades the water, wholly from a leaf area index of `evlai`.
float possible_evaporation(const Hru& hru, float pet, float evlai) {
    return hru.laiday < evlai ? (1 - hru.laiday / evlai) * pet * m3_per_mm_ha * hru.potsa : 0;
}

}  // namespace

void pothole(Hru& hru, HruDay& day, const Surroundings& around, OutputFile& table) {
    if (hru.released()) return;
    hru.potsa = surface_area(hru);
    catch_inflow(hru, day);
    const float spill = std::max(hru.pot_vol - hru.pot_volx, 0.0f);
    let_out(hru, day, spill);
    if (spill > 0) hru.pot_vol = hru.pot_volx;  // exactly
    if (hru.pot_vol <= negligible) return;

    settle(hru);
    const float m3_per_mm = m3_per_mm_ha * hru.hru_ha;
    const float seepage = draw(hru.pot_vol, possible_seepage(hru));
    const float evaporation = draw(hru.pot_vol, possible_evaporation(hru, day.pet_day, around.basin.evlai));
    day.potpcpmm = day.precipday;
    day.potsepmm = seepage / m3_per_mm;
    day.potevmm = evaporation / m3_per_mm;
    day.water_leak += soak(hru, day.potsepmm);
    if (around.options.iwtr) {
        table.write(pothole_row, around.calendar.iida, hru.number, hru.pot_vol, hru.potsa, spill, seepage, evaporation,
                    hru.sol_sw);
    }
    if (hru.pot_vol <= negligible) return;

    const float tile_flow = std::min(hru.pot_tile, hru.pot_vol);
    let_out(hru, day, tile_flow);
    day.potflwo = tile_flow / m3_per_mm;
}

}  // namespace morvandel
