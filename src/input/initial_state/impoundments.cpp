/*
 * Prepares the pond and wetland of each HRU for the run. `start` first drops those that get no
 * land or cannot hold water, completes the rest at the subbasin's size, and then cuts size and
 * nutrients to the HRU's share. `impnd_init` adds up the ponds afterwards, when their volumes are
 * in m3 and their sediment in t/m3.
 */
#include "input/initial_state/impoundments.h"

#include <algorithm>
#include <cmath>

#include "formulas/hru_properties.h"
#include "formulas/numbers.h"
#include "formulas/units.h"
#include "formulas/water_bodies/area_law.h"
#include "input/water_bodies/stored_water.h"

namespace morvandel {

namespace {

/// From 10^4 m3 and mg/L. All the sediment at the start is silt.
void convert_units(Impoundment& water, const Levels& levels) {
    // `levels` refers to the pond's or wetland's own fields, so this changes those too. A second
    // call would scale them again.
    for (float* volume : {&levels.low.volume, &levels.high.volume, &water.vol}) *volume *= m3_per_volume_unit;
    water.sed *= t_m3_per_mg_l;
    water.nsed *= t_m3_per_mg_l;
    water.classes = {.sil = water.sed};
}

void complete(Pond& pond, const Levels& levels) {
    estimate_missing_sizes(levels);
    pond.vol = std::min(pond.vol, largest_initial_volume(levels));
    convert_units(pond, levels);
    // Comes after the conversion, so that the law is fitted to volumes in m3.
    pond.area = spillway_area_law({pond.psa, pond.pvol}, {pond.esa, pond.evol});
}

void complete(Wetland& wetland, const Levels& levels) {
    estimate_missing_sizes(levels);
    // With `nvol` 10 and `mxvol` 40, a volume of 0 becomes 10 and one of 60 becomes 40.
    wetland.vol = std::min(positive_or(wetland.vol, wetland.nvol), wetland.mxvol);
    convert_units(wetland, levels);
    wetland.area = wetland_area_law({wetland.nsa, wetland.nvol}, {wetland.mxsa, wetland.mxvol});
}

/// Land drains into an impoundment only if that can hold water.
template <class PondOrWetland>
void start(PondOrWetland& water, const Levels& levels, float hru_fr) {
    // Nothing is converted or scaled here, so the other fields keep the units of the file.
    if (water.fr == 0) {
        water.vol = 0;
        return;
    }
    if (levels.hold_water()) {
        complete(water, levels);
    } else {
        water.fr = 0;
    }
    // Must follow `complete`, which works with the sizes of the whole subbasin.
    scale_size(water, hru_fr);
    ImpoundmentNutrients& nutrients = water.nutrients;
    for (float* stock : {&nutrients.no3, &nutrients.solp, &nutrients.orgn, &nutrients.orgp}) *stock *= hru_fr;
}

/// Share of the sediment from this soil that is still suspended after a day.
float suspended_share(const SoilLayer& top, float settling_coefficient) {
    // Coarser soil gives a larger size and settles faster. Pure clay gives 1.5 and pure sand 299;
    // with a coefficient of 0.1, 86% of the clay stays suspended and almost none of the sand.
    const float particle_size =
        std::exp(5.7f * top.sol_sand / 100 + 2.71f * top.sol_silt / 100 + 0.41f * top.sol_clay / 100);
    return std::exp(-settling_coefficient * particle_size);
}

}  // namespace

void impnd_init(Parm& parm) {
    Watershed& watershed = parm.watershed;
    float ponded_share = 0;
    for (Hru& hru : parm.hrus) {
        Pond& pond = hru.pnd;
        Wetland& wetland = hru.wet;
        hru.sed_stl = suspended_share(hru.layers(1), parm.basin.res_stlr_co);
        start(pond, {{pond.psa, pond.pvol}, {pond.esa, pond.evol}}, hru.hru_fr);
        start(wetland, {{wetland.nsa, wetland.nvol}, {wetland.mxsa, wetland.mxvol}}, hru.hru_fr);
        // `start` may have set the share to 0 just before, so this also passes over ponds that
        // cannot hold water.
        if (pond.fr == 0) continue;
        ponded_share += pond.fr * hru.hru_dafr;
        watershed.wshd_pndv += pond.vol;
        watershed.wshd_pndsed += pond.sed * pond.vol;
    }
    watershed.wshd_pndha = watershed.da_ha * ponded_share;
    watershed.wshd_resha = watershed.wshd_resfr * watershed.da_ha;
}

}  // namespace morvandel
