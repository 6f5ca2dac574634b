/*
 * Splits urban runoff among treatment structures that work side by side, then merges their
 * releases with the untreated rest. Each structure's share goes into `in_treatment`, is changed
 * there in place, and is added to `treated`. The step's own runoff stays unchanged until
 * `join_untreated`, so every share is taken from the original amount.
 */
#include "land/structures/runoff_treatment.h"

#include "land/structures/retention_basin.h"
#include "land/structures/sand_filter.h"
#include "land/structures/sedimentation_basin.h"
#include "land/structures/service.h"
#include "store/calendar.h"

namespace morvandel {

namespace {

/// Puts `share` of the urban runoff into `in_treatment`.
void divert(Subbasin& subbasin, float share) {
    // A share is a thinner depth over the same land, not a smaller area: 0.25 of 8 mm is 2 mm.
    for (int k = 1; k <= subbasin.steps.size(); ++k) {
        const SubbasinStep& step = subbasin.steps(k);
        subbasin.in_treatment(k) = {share * step.sub_ubnrunoff, share * step.sub_ubntss};
    }
}

void collect_outflow(Subbasin& subbasin) {
    for (int k = 1; k <= subbasin.steps.size(); ++k) {
        subbasin.treated(k).water += subbasin.in_treatment(k).water;
        subbasin.treated(k).solids += subbasin.in_treatment(k).solids;
    }
}

void join_untreated(Subbasin& subbasin, float untreated_share) {
    for (int k = 1; k <= subbasin.steps.size(); ++k) {
        SubbasinStep& step = subbasin.steps(k);
        step.sub_ubnrunoff = untreated_share * step.sub_ubnrunoff + subbasin.treated(k).water;
        step.sub_ubntss = untreated_share * step.sub_ubntss + subbasin.treated(k).solids;
    }
}

}  // namespace

void distributed_bmps(Subbasin& subbasin, const Calendar& today, int idt) {
    if (!rained_lately(subbasin) || (subbasin.filter_systems.empty() && subbasin.retention_basins.empty())) return;
    // `collect_outflow` adds to these sums, so they must start the day at zero.
    subbasin.treated.fill({});
    float untreated_share = 1;

    for (FilterSystem& system : subbasin.filter_systems) {
        // A system not yet in service takes no share, and its part stays in the untreated runoff.
        if (!in_service(system.sf_start, today)) continue;
        divert(subbasin, system.sf_fr);
        if (system.has_basin()) sed_pond(system, subbasin.in_treatment, subbasin, idt);
        // Basin and filter work in series: the filter takes in what `sed_pond` has left in
        // `in_treatment`.
        if (system.has_filter()) sand_filter(system, subbasin.in_treatment, subbasin, today, idt);
        collect_outflow(subbasin);
        untreated_share -= system.sf_fr;
    }
    for (RetentionBasin& basin : subbasin.retention_basins) {
        // The same conditions as in `plan_pumping`, so that water is planned for pumping only
        // where `ri_pond` will take it out.
        if (basin.ri_fr == 0 || !in_service(basin.ri_start, today)) continue;
        divert(subbasin, basin.ri_fr);
        ri_pond(basin, subbasin.in_treatment, subbasin, idt);
        collect_outflow(subbasin);
        untreated_share -= basin.ri_fr;
    }
    // Shares of 0.3 and 0.5 leave 0.2 untreated. Together they must not exceed 1, or this factor
    // turns negative.
    join_untreated(subbasin, untreated_share);
}

}  // namespace morvandel
