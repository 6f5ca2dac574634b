/*
 * Turns the routed water, sediment and constituents of a reach into its outflow and its reported
 * results. The outflow is built first, because the report reads the loads back from it. The day's
 * waterborne loads come from concentrations when the day has no steps, and otherwise from the sum
 * of the steps' loads. The daily results are then added to the monthly ones, and the steps get
 * results of their own if these are to be printed.
 */
#include "routing/channel/reach_output.h"

#include <algorithm>
#include <array>

#include "formulas/physics.h"
#include "formulas/units.h"
#include "routing/quality/constituents.h"
#include "routing/quality/pesticide.h"

namespace morvandel {

namespace {

/// A load that is reported as it enters and as it leaves.
struct Reported {
    Load load;
    ReachSum in, out;
};

/// What is dissolved in the water or drifts in it.
constexpr std::array<Reported, 11> waterborne_loads{{
    {Load::organic_n, ReachSum::organic_n_in, ReachSum::organic_n_out},
    {Load::organic_p, ReachSum::organic_p_in, ReachSum::organic_p_out},
    {Load::nitrate, ReachSum::nitrate_in, ReachSum::nitrate_out},
    {Load::ammonium, ReachSum::ammonium_in, ReachSum::ammonium_out},
    {Load::nitrite, ReachSum::nitrite_in, ReachSum::nitrite_out},
    {Load::soluble_p, ReachSum::soluble_p_in, ReachSum::soluble_p_out},
    {Load::chlorophyll, ReachSum::chlorophyll_in, ReachSum::chlorophyll_out},
    {Load::cbod, ReachSum::cbod_in, ReachSum::cbod_out},
    {Load::oxygen, ReachSum::oxygen_in, ReachSum::oxygen_out},
    {Load::soluble_pesticide, ReachSum::soluble_pesticide_in, ReachSum::soluble_pesticide_out},
    {Load::sorbed_pesticide, ReachSum::sorbed_pesticide_in, ReachSum::sorbed_pesticide_out},
}};

// Used when the transport equation is not the simplified one. The silt slots then hold silt alone,
// whereas the simplified equation puts all the sediment there.
constexpr std::array<Reported, 6> class_loads{{
    {Load::sand, ReachSum::sand_in, ReachSum::sand_out},
    {Load::silt, ReachSum::silt_in, ReachSum::silt_out},
    {Load::clay, ReachSum::clay_in, ReachSum::clay_out},
    {Load::small_aggregates, ReachSum::small_aggregates_in, ReachSum::small_aggregates_out},
    {Load::large_aggregates, ReachSum::large_aggregates_in, ReachSum::large_aggregates_out},
    {Load::gravel, ReachSum::gravel_in, ReachSum::gravel_out},
}};

/// The outflow of a day or a step before its loads are added. Metals pass in full, even when no water does.
Loads bare_outflow(float water, float sediment, const Loads& inflow) {
    Loads outflow;
    outflow[Load::water] = water;
    outflow[Load::sediment] = sediment;
    for (const Load metal : {Load::metal1, Load::metal2, Load::metal3}) outflow[metal] = inflow[metal];
    return outflow;
}

/// The pesticide concentrations are in mg/m3.
void add_waterborne(Loads& outflow, const StreamConcentrations& quality, float soluble, float sorbed) {
    // Taken from the outflow itself, so bare_outflow must have set the water before this is
    // called.
    const float water = outflow[Load::water];
    // A concentration in mg/L is g/m3, so the division gives kg: 2 mg/L in 5000 m3 of water makes
    // 10 kg.
    for (const auto& [concentration, load] : carried_constituents)
        outflow[load] = water * (quality.*concentration) / mg_l_per_kg_m3;
    // Here mg/m3 times m3 gives mg at once, so the pesticides need no divisor and are not in kg
    // like the loads above.
    outflow[Load::soluble_pesticide] = water * soluble;
    outflow[Load::sorbed_pesticide] = water * sorbed;
}

Loads step_outflow(const ReachStep& step) {
    Loads outflow = bare_outflow(step.hrtwtr, step.hsedyld, step.inflow);
    add_waterborne(outflow, step.quality, step.hsolpst, step.hsorpst);
    // The bacteria of a step stay with the step. They are not among the waterborne loads that the
    // day sums up, and the day takes its own from the reach.
    outflow[Load::persistent_bacteria] = step.hbactp;
    outflow[Load::less_persistent_bacteria] = step.hbactlp;
    return outflow;
}

void fill_outflow(Hydrograph& location, const Reach& reach, const ReachDay& day) {
    Loads& outflow = location.varoute;
    // Replaces all the loads of the location, so the additions further down do not pile up on
    // those of an earlier day.
    outflow = bare_outflow(day.rtwtr, day.sedrch, day.inflow);
    outflow[Load::temperature] = water_temperature(day.tmpav);
    outflow[Load::persistent_bacteria] = reach.rch_bactp;
    outflow[Load::less_persistent_bacteria] = reach.rch_bactlp;
    set_sediment_classes(outflow, day.sedrch_classes);

    // Either this block or the loop below fills the waterborne loads, never both, or they would
    // count twice.
    if (day.steps.empty()) {
        add_waterborne(outflow, reach, day.solpesto, day.sorpesto);
        // These are amounts already, so they are added without being multiplied by the water. A
        // day with steps does not get them.
        outflow[Load::organic_n] += reach.ch_orgn;
        outflow[Load::organic_p] += reach.ch_orgp;
    }
    for (int k = 1; k <= day.steps.size(); ++k) {
        Loads& in_step = location.hhvaroute(k);
        in_step = step_outflow(day.steps(k));
        // Loads are summed, not concentrations, so a step weighs by the water it releases: steps
        // with 2, 0 and 3 kg of nitrate give a day with 5 kg.
        for (const Reported& carried : waterborne_loads) outflow[carried.load] += in_step[carried.load];
    }
}

/// Flow and sediment of a day or a step that lasts `seconds`.
void report_flow(Slots<ReachSum>& results, const Loads& inflow, const Loads& outflow, float evaporation,
                 float transmission_loss, float seconds) {
    const float water = outflow[Load::water];
    // Volumes become mean rates, while the sediment below stays an amount. A volume of 43200 m3 is
    // 0.5 m3/s over a day, but 12 m3/s over a step of one hour.
    results[ReachSum::flow_in] = inflow[Load::water] / seconds;
    results[ReachSum::flow_out] = water / seconds;
    results[ReachSum::evaporation] = evaporation / seconds;
    results[ReachSum::transmission_loss] = transmission_loss / seconds;
    results[ReachSum::sediment_in] = inflow[Load::sediment];
    results[ReachSum::sediment_out] = outflow[Load::sediment];
    // With next to no water the quotient would be meaningless or a division by zero, so 0 is
    // reported. Otherwise 2 t in 10000 m3 makes 200 mg/L.
    results[ReachSum::sediment_concentration] = water > 0.01f ? outflow[Load::sediment] / water * mg_l_per_t_m3 : 0;
}

void report_loads(Reach& reach, const Loads& inflow, const Loads& outflow) {
    Slots<ReachSum>& results = reach.rchdy;
    const auto report = [&](const Reported& row) {
        results[row.in] = inflow[row.load];
        results[row.out] = outflow[row.load];
    };
    std::ranges::for_each(waterborne_loads, report);
    if (reach.ch_eqn == TransportEquation::simplified) {
        // The total sediment borrows the silt slots; the slots of the other classes are not
        // written in this case.
        report({Load::sediment, ReachSum::silt_in, ReachSum::silt_out});
    } else {
        std::ranges::for_each(class_loads, report);
    }
    // From here on just the outflow is reported, so these loads have no place in the tables of
    // pairs above.
    results[ReachSum::persistent_bacteria_out] = outflow[Load::persistent_bacteria];
    results[ReachSum::less_persistent_bacteria_out] = outflow[Load::less_persistent_bacteria];
    results[ReachSum::metal1_out] = outflow[Load::metal1];
    results[ReachSum::metal2_out] = outflow[Load::metal2];
    results[ReachSum::metal3_out] = outflow[Load::metal3];
}

void report_pesticide(Slots<ReachSum>& results, const PesticideFate& fate) {
    results[ReachSum::pesticide_reacted] = fate.reactw;
    results[ReachSum::pesticide_volatilized] = fate.volatpst;
    results[ReachSum::pesticide_settled] = fate.setlpst;
    results[ReachSum::pesticide_resuspended] = fate.resuspst;
    results[ReachSum::pesticide_diffused] = 0 - fate.difus;  // a plain minus would print nothing as -0
    results[ReachSum::pesticide_reacted_in_bed] = fate.reactb;
    results[ReachSum::pesticide_buried] = fate.bury;
}

}  // namespace

void rtout(Reach& reach, const ReachDay& day, Hydrograph& outflow, const RunOptions& options) {
    constexpr float thickest_mud = 200000;  // mg/L
    fill_outflow(outflow, reach, day);

    report_flow(reach.rchdy, day.inflow, outflow.varoute, day.rtevp, day.rttlc, seconds_per_day);
    float& concentration = reach.rchdy[ReachSum::sediment_concentration];
    // Capped before the month is summed, so 350000 mg/L is added as 200000. The concentrations of
    // the steps below are not capped.
    concentration = std::min(concentration, thickest_mud);
    report_loads(reach, day.inflow, outflow.varoute);
    report_pesticide(reach.rchdy, day);
    // Adds the slots as they stand now, so a result that the month should total has to be set
    // above this line.
    reach.rchmono += reach.rchdy;
    reach.rchdy[ReachSum::pesticide_in_bed] = active_bed_volume(reach) * reach.sedpst_conc;  // a store has no sum

    // The outflow of the steps has been filled by now whatever is printed; this skips just their
    // results, which cover flow and sediment but no other loads.
    if (options.iprint != PrintCode::steps) return;
    for (int k = 1; k <= day.steps.size(); ++k) {
        const ReachStep& step = day.steps(k);
        report_flow(reach.rchhr(k), step.inflow, outflow.hhvaroute(k), step.hrtevp, step.hrttlc,
                    options.step_seconds());
    }
}

}  // namespace morvandel
