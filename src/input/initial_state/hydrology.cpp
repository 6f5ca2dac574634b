#include "input/initial_state/hydrology.h"

#include <algorithm>
#include <cmath>

#include "formulas/hru_properties.h"
#include "formulas/numbers.h"
#include "formulas/water_bodies/hydraulics.h"
#include "input/initial_state/unit_hydrograph.h"

namespace morvandel {

namespace {

/// Time of concentration, h, of flow in a tributary of `length` km that drains `area` km2.
float channel_time(const Tributary& tributary, float length, float area) {
    return 0.62f * length * std::pow(tributary.ch_n, 0.75f) /
           (std::pow(area, 0.125f) * std::pow(tributary.ch_s, 0.375f));
}

/// Each HRU measures itself against a subbasin of slopes like its own. The subbasin keeps the time of the last.
void derive_concentration_times(Hru& hru, Subbasin& subbasin, float da_km) {
    hru.t_ov = overland_time(hru, hru.ov_n);
    subbasin.sub_tc = hru.t_ov + channel_time(subbasin.tributary, hru.ch_l1, subbasin.sub_fr * da_km);
    hru.ch_l1 = hru.ch_l1 * hru.hru_dafr / subbasin.sub_fr;
    hru.tconc = hru.t_ov + channel_time(subbasin.tributary, hru.ch_l1, hru.hru_dafr * da_km);
    hru.dr_sub = std::min(0.95f, std::sqrt(hru.tconc / subbasin.sub_tc));
}

/// Share of the lagged surface runoff that arrives in a day, or in a step when the rain comes by steps.
float surface_release(const Hru& hru, const Basin& basin, const RunOptions& options) {
    if (options.isproj == Project::adjusted_input) return 1;
    const float time = basin.rain_by_steps() ? hru.tconc / options.step_hours() : hru.tconc;
    return 1 - std::exp(-basin.surlag / time);
}

/// Share of the lagged lateral flow that arrives in a day. Without a given time it takes the fastest layer.
float lateral_release(const Hru& hru) {
    const float fastest = std::ranges::max_element(hru.layers, {}, &SoilLayer::sol_k)->sol_k;
    const float days = positive_or(hru.lat_ttime, 10.4f * hru.slsoil / fastest);
    return 1 - std::exp(-1 / days);
}

/// Banks without a recession constant take that of the aquifer of the subbasin's first HRU.
void prepare_reach(Reach& reach, std::span<const Hru> hrus) {
    if (reach.ch_l2 > 0) reach.phi = ttcoef(reach);
    if (reach.alpha_bnk <= 0) {
        if (hrus.empty()) return;
        reach.alpha_bnk = hrus.front().alpha_bf;
    }
    reach.alpha_bnke = std::exp(-reach.alpha_bnk);
}

}  // namespace

void h2omgt_init(Hru& hru) {
    scale_water_use(hru, hru.hru_fr);
    if (std::abs(hru.divmax) < negligible) hru.divmax = hru.sol_sumfc;
}

void hydroinit(Parm& parm) {
    for (Hru& hru : parm.hrus) {
        derive_concentration_times(hru, parm.subbasins(hru.hru_sub), parm.watershed.da_km);
        hru.brt = surface_release(hru, parm.basin, parm.options);
        hru.lat_ttime = lateral_release(hru);
    }
    for (int number = 1; number <= parm.reaches.size(); ++number) {
        prepare_reach(parm.reaches(number), parm.hrus_of(parm.subbasins(number)));
    }
    if (!parm.basin.rain_by_steps()) return;
    for (Subbasin& subbasin : parm.subbasins) {
        subbasin.uh = unit_hydrograph(subbasin.sub_tc, parm.basin, parm.options);
        subbasin.hqdsave.resize(subbasin.uh.size());
        subbasin.hsdsave.resize(subbasin.uh.size());
    }
}

}  // namespace morvandel
