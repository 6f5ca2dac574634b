/*
 * Moves water from one reach or reservoir to another during the months of a command's season.
 * transfer finds what the source has available, lets demand turn the command's rule into a volume,
 * limits that to what is available, credits the destination and then charges the source. A
 * reservoir simply loses volume. A reach gives up its storage first, and whatever is still
 * uncovered is taken from its outflow, so the hydrograph and the daily, monthly and step results
 * that already hold this outflow are corrected as well.
 */
#include "routing/transfer.h"

#include <algorithm>
#include <array>

#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

// The values are the numbers that a command gives in inum4, so they cannot be renumbered freely.
enum class Rule : int { share = 1, leave_flow = 2, take_flow = 3 };

/// The loads that shrink with the water of an outflow.
constexpr std::array carried_loads{Load::water,
                                   Load::sediment,
                                   Load::organic_n,
                                   Load::organic_p,
                                   Load::nitrate,
                                   Load::soluble_p,
                                   Load::soluble_pesticide,
                                   Load::sorbed_pesticide,
                                   Load::chlorophyll,
                                   Load::ammonium,
                                   Load::nitrite,
                                   Load::cbod,
                                   Load::oxygen,
                                   Load::metal1,
                                   Load::metal2,
                                   Load::metal3,
                                   Load::sand,
                                   Load::silt,
                                   Load::clay,
                                   Load::small_aggregates,
                                   Load::large_aggregates,
                                   Load::gravel};

/// The same in the results of the reach.
constexpr std::array outflow_sums{ReachSum::flow_out,
                                  ReachSum::sediment_out,
                                  ReachSum::organic_n_out,
                                  ReachSum::organic_p_out,
                                  ReachSum::nitrate_out,
                                  ReachSum::soluble_p_out,
                                  ReachSum::soluble_pesticide_out,
                                  ReachSum::sorbed_pesticide_out,
                                  ReachSum::chlorophyll_out,
                                  ReachSum::ammonium_out,
                                  ReachSum::nitrite_out,
                                  ReachSum::cbod_out,
                                  ReachSum::oxygen_out,
                                  ReachSum::metal1_out,
                                  ReachSum::metal2_out,
                                  ReachSum::metal3_out,
                                  ReachSum::sand_out,
                                  ReachSum::silt_out,
                                  ReachSum::clay_out,
                                  ReachSum::small_aggregates_out,
                                  ReachSum::large_aggregates_out,
                                  ReachSum::gravel_out};

/// A season whose first month is not before its last runs over the year end.
bool in_season(const Command& command, int month) {
    const bool begun = month >= command.mo_transb;
    const bool not_over = month <= command.mo_transe;
    // From April to September both tests must hold. From November to February either is enough:
    // January is not begun but not over, while May fails both. Equal months take the second branch
    // too, where every month passes, so the transfer runs all year.
    return command.mo_transb < command.mo_transe ? begun && not_over : begun || not_over;
}

/// m3, before it is limited to what is there.
float demand(const Command& command, float available) {
    // A number that is none of the rules falls through to a demand of 0, and then nothing is
    // moved.
    switch (Rule{command.inum4}) {
        case Rule::share: return command.rnum1 * available;
        // To leave 2 m3/s, 172800 m3 must stay, so 250000 m3 available give a demand of 77200.
        // With less than 172800 available the result is negative, and transfer stops there.
        case Rule::leave_flow: return available - command.rnum1 * seconds_per_day;
        case Rule::take_flow: return command.rnum1 * seconds_per_day;
    }
    return 0;
}

float outflow_of(const Reach& reach) {
    // The result is a mean rate in m3/s; a day of it makes m3, comparable with the storage.
    return reach.rchdy[ReachSum::flow_out] * seconds_per_day;
}

void scale(Loads& loads, float share) {
    for (const Load load : carried_loads) loads[load] *= share;
}

/// The reach has been routed already, so what its storage cannot give comes off its outflow and its results.
void take_from(Reach& reach, Hydrograph& outflow, float amount) {
    // For an amount of 100 m3 with 30 in storage and an outflow of 140, 70 remain uncovered and
    // share_left becomes 1 - 70 / 140 = 0.5.
    const float uncovered = amount - draw(reach.rchstor, amount);
    if (uncovered <= 0 || outflow_of(reach) <= 0) return;
    // Worked out once before the results are scaled, since the loop below changes the flow_out
    // that outflow_of reads.
    const float share_left = std::max(0.0f, 1 - uncovered / outflow_of(reach));

    scale(outflow.varoute, share_left);
    for (Loads& step : outflow.hhvaroute) scale(step, share_left);
    // These sums mirror carried_loads. A load added to one list but not the other would make the
    // hydrograph and the reach results disagree.
    for (const ReachSum sum : outflow_sums) {
        const float left = reach.rchdy[sum] * share_left;
        // The month already includes this day, so only the part that is lost comes off it. This
        // has to happen before rchdy is overwritten.
        reach.rchmono[sum] -= reach.rchdy[sum] - left;
        reach.rchdy[sum] = left;
        for (Slots<ReachSum>& step : reach.rchhr) step[sum] *= share_left;
    }
}

/// A reach that has not been routed today has no results of the day yet.
void clear_results_of_day(Reach& reach) {
    reach.rchdy = {};
    reach.rchhr.fill({});
}

/// The water brings no sediment, so it dilutes what the pool holds.
void pour_into(Reservoir& reservoir, float water) {
    // res_sed is a concentration, so the mass must be taken before the volume grows. 100 m3 at
    // 0.002 with 100 m3 added end at 0.001, with the mass unchanged.
    const float sediment = reservoir.res_sed * reservoir.res_vol;
    reservoir.res_vol += water;
    reservoir.res_sed = sediment / reservoir.res_vol;
}

}  // namespace

void transfer(Parm& parm, const Command& command) {
    if (!in_season(command, parm.calendar.i_mo)) return;
    const int source = command.inum1;
    const bool from_reservoir = WaterBody{command.ihout} == WaterBody::reservoir;
    // Otherwise the outflow of an earlier day would count as available below. Once cleared, only
    // the storage of the reach can be drawn on, and take_from has no outflow to correct.
    if (command.source_routed_later) clear_results_of_day(parm.reaches(source));
    const float available = from_reservoir ? parm.reservoirs(source).res_vol
                                           : outflow_of(parm.reaches(source)) + parm.reaches(source).rchstor;
    const float amount = std::min(demand(command, available), available);
    // Also ends a transfer whose demand came out negative or whose source is empty, so pour_into
    // always receives a positive amount.
    if (amount <= 0) return;

    const WaterBody destination{command.inum2};
    // Added rather than assigned, so several transfers to the same reach pile up until it is
    // routed.
    if (destination == WaterBody::reach) parm.reaches(command.inum3).transferred += amount;
    if (destination == WaterBody::reservoir) pour_into(parm.reservoirs(command.inum3), amount);

    if (from_reservoir) {
        parm.reservoirs(source).res_vol -= amount;
    } else {
        take_from(parm.reaches(source), parm.hydrographs(command.ih_tran), amount);
    }
}

}  // namespace morvandel
