/*
 * Mixes the bacteria arriving in a reach with those stored there and lets the mixture die off
 * exponentially, separately for two kinds. A kind is first carried through the day's time steps,
 * where each step starts from the concentration that the one before it left. It is then worked out
 * afresh for the day as a whole, and that second result is what the reach keeps.
 */
#include "routing/quality/bacteria.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "routing/quality/kinetics.h"
#include "store/calendar.h"

namespace morvandel {

namespace {

/// Routes the bacteria that travel as `kind`, of which the reach holds `stored` per m3.
void route_kind(Load kind, float& stored, float ReachStep::*in_step, float die_off, ReachDay& day, const Basin& basin) {
    const auto survivors = [&](float concentration, float storage, const Loads& inflow, float days) {
        const float volume = storage + inflow[Load::water];
        // The inflow holds bacteria as a concentration, not as a load, so it must be multiplied by
        // its water to give a count.
        const float count = concentration * storage + inflow[kind] * inflow[Load::water];
        if (volume < 1 || count <= 0) return 0.0f;
        const float rate = theta(die_off, basin.thbact, above_freezing(water_temperature(day.tmpav)));
        return zero_below(count * std::exp(-days * rate)) / volume;
    };
    float carried = stored;
    for (ReachStep& step : day.steps) {
        carried = survivors(carried, step.hrchwtr, step.inflow, 1 / real(day.steps.size()));
        step.*in_step = carried;
    }
    // Must follow the loop, which starts from the old value of `stored`. A travel time of 6 h
    // gives 0.25 day of die-off; more than 24 h counts as one day.
    stored = survivors(stored, day.rchwtr, day.inflow, std::min(day.rttime / hours_per_day, 1.0f));
}

}  // namespace

void rtbact(ReachQuality& reach, ReachDay& day, const Basin& basin) {
    route_kind(Load::persistent_bacteria, reach.rch_bactp, &ReachStep::hbactp, basin.persistent.in_streams, day, basin);
    route_kind(Load::less_persistent_bacteria, reach.rch_bactlp, &ReachStep::hbactlp, basin.less_persistent.in_streams,
               day, basin);
}

}  // namespace morvandel
