#include "land/structures/sedimentation_basin.h"

#include <algorithm>
#include <cmath>

#include "formulas/precision.h"
#include "land/structures/outlets.h"
#include "land/structures/parcel.h"
#include "store/calendar.h"

namespace morvandel {

namespace {

constexpr double trace = 0.001;  // m3

/// A basin in the course of a day.
struct Pool {
    double water;          ///< m3
    double concentration;  ///< mg/L
    double losses;         ///< seepage and evaporation, m3 a step
    double unsettled;      ///< share of the solids above the equilibrium that outlasts a step
};

/// What spills, m3, from `water` over a weir whose ends contract the flow.
double weir_overflow(const SedimentationBasin& basin, double water, double seconds) {
    const double excess = water - std::max(0.0, wide(basin.sp_pvol));
    if (excess <= 0) return 0;
    const double head = excess / wide(basin.sp_sa);
    return std::clamp(seconds * 1.8 * (wide(basin.sp_bpw) - 0.2 * head) * head * std::sqrt(head), 0.0, excess);
}

/// Once the orifice is no longer covered, it lets out a tenth of the water in each step.
double orifice_outflow(const SedimentationBasin& basin, double water, double seconds) {
    const double diameter = wide(basin.sp_pd);
    const double head = water / wide(basin.sp_sa) * 1000 - diameter / 2;
    return head > diameter / 2 ? std::min(water, pipeflow(diameter, head) * seconds) : 0.1 * water;
}

Parcel pass_step(const SedimentationBasin& basin, Pool& pool, const Parcel& inflow, double seconds) {
    const double water = pool.water + inflow.water;
    if (water < trace) {
        pool.concentration = 0;
        return {};
    }
    double solids = pool.concentration * pool.water * tons_per_m3_mg_l + inflow.sediment;

    // The overflow does not mix with the pool.
    Parcel spilled{weir_overflow(basin, water, seconds)};
    if (spilled.water > trace) {
        const double load =
            inflow.water > trace ? inflow.sediment / inflow.water : pool.concentration * tons_per_m3_mg_l;
        spilled.sediment = std::min(load * spilled.water, solids);
        solids -= spilled.sediment;
    }

    pool.water = std::max(0.0, water - spilled.water - pool.losses);
    const double drained = orifice_outflow(basin, pool.water, seconds);
    pool.water -= drained;

    const double equilibrium = wide(basin.sp_sede);
    pool.concentration = solids / water / tons_per_m3_mg_l;
    if (pool.concentration > equilibrium)
        pool.concentration = equilibrium + (pool.concentration - equilibrium) * pool.unsettled;
    return {spilled.water + drained, spilled.sediment + drained * pool.concentration * tons_per_m3_mg_l};
}

}  // namespace

void sed_pond(SedimentationBasin& basin, Numbered<UrbanRunoff>& runoff, const Subbasin& subbasin, int idt) {
    const double area = wide(basin.sp_sa);
    if (area <= 0) return;
    const double hours = idt / 60.0;
    Pool pool{.water = std::max(0.0, wide(basin.sp_qi)),
              .concentration = wide(basin.sp_sedi),
              .losses = (wide(basin.sp_k) + wide(subbasin.sub_etday) / hours_per_day) * hours * area / 1000,
              .unsettled = std::exp(-wide(basin.sp_dp) / 1000 * still_water_settling * hours)};

    for (int k = 1; k <= runoff.size(); ++k) {
        const Parcel outflow = pass_step(basin, pool, inflow_of(area, runoff(k), subbasin, k), 60.0 * idt);
        runoff(k) = spread_over(area_in_m2(subbasin), outflow);
    }
    basin.sp_qi = narrow(pool.water);
    basin.sp_sedi = narrow(pool.concentration);
}

}  // namespace morvandel
