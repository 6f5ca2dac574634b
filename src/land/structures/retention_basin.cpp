/*
 * Plans the pumping of retention basins and routes runoff through them. `plan_pumping` must run
 * before `ri_pond`, which subtracts the planned volumes from the water it holds. In turn,
 * `ri_pond` stores the water and losses per step that the next plan starts from.
 */
#include "land/structures/retention_basin.h"

#include <algorithm>

#include "formulas/precision.h"
#include "land/structures/parcel.h"
#include "land/structures/service.h"
#include "store/calendar.h"

namespace morvandel {

namespace {

/// The land is watered before the day's runoff is known, so the plan rests on the morning's water and yesterday's
/// losses.
void plan_pumping_of(RetentionBasin& basin, Subbasin& subbasin) {
    constexpr float wait_after_rain = 12;  // h
    float water = std::clamp(basin.ri_qi, 0.0f, basin.ri_vol);
    for (int k = 1; k <= subbasin.steps.size(); ++k) {
        // With 50 m3 held, a pump limit of 20 and losses of 2 a step, the steps pump 20, 20 and
        // then the remaining 6.
        const float pumped = subbasin.steps(k).hrnopcp > wait_after_rain ? std::min(water, basin.ri_pumpv) : 0;
        basin.ri_pmpvol(k) = pumped;
        subbasin.ri_totpvol(k) += pumped;
        water = std::max(0.0f, water - pumped - basin.ri_evaporation - basin.ri_seepage);
    }
}

}  // namespace

void plan_pumping(Subbasin& subbasin, const Calendar& today) {
    if (subbasin.retention_basins.empty()) return;
    subbasin.ri_totpvol.fill(0);
    for (RetentionBasin& basin : subbasin.retention_basins) {
        // Cleared for idle basins too, so that no earlier plan lingers.
        basin.ri_pmpvol.fill(0);
        // Only on these days does `ri_pond` take the water from the basin.
        if (rained_lately(subbasin) && basin.ri_fr != 0 && in_service(basin.ri_start, today))
            plan_pumping_of(basin, subbasin);
    }
}

void ri_pond(RetentionBasin& basin, Numbered<UrbanRunoff>& runoff, const Subbasin& subbasin, int idt) {
    const double area = wide(basin.ri_sa);
    if (area <= 0) return;
    const double evaporation = area * wide(basin.ri_evrsv) * wide(subbasin.sub_pet) / 1000 * idt / minutes_per_day;
    const double seepage = area * wide(basin.ri_k) / 1000 * idt / 60;

    double water = std::max(0.0, wide(basin.ri_qi));
    for (int k = 1; k <= runoff.size(); ++k) {
        const Parcel inflow = inflow_of(area, runoff(k), subbasin, k);
        water += inflow.water;
        const double overflow = std::max(0.0, water - wide(basin.ri_vol));
        // Sediment leaves in proportion to the inflow that spills: 40 m3 arriving on 80 in a basin
        // of 100 spills 20, and half its sediment. The cap matters when stored water spills as
        // well.
        const double share = inflow.water > 0 ? std::min(1.0, overflow / inflow.water) : 0;
        runoff(k) = spread_over(area_in_m2(subbasin) - area, {overflow, share * inflow.sediment});
        // Losses come off after the overflow, so they make room only for the next step. The floor
        // at 0 covers a plan that exceeds the water present.
        water = std::max(0.0, water - seepage - evaporation - overflow - wide(basin.ri_pmpvol(k)));
    }
    basin.ri_qi = narrow(water);
    basin.ri_evaporation = narrow(evaporation);
    basin.ri_seepage = narrow(seepage);
}

}  // namespace morvandel
