/*
 * Updates the concentrations in a reach by mixing stored water with inflow and, in some of the
 * methods, letting it react. Loads are turned into concentrations, mixed by volume and, where
 * reactions are wanted, advanced by one explicit step with the rates from the kinetics. The daily
 * methods differ in whether the water reacts, and whether before or after mixing; the methods by
 * time step share one loop that hands the water from step to step. Algae are what is mixed and
 * reacted, so chlorophyll has to be derived from them again at the end.
 */
#include "routing/quality/water_quality.h"

#include <algorithm>

#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/units.h"
#include "routing/quality/constituents.h"
#include "routing/quality/kinetics.h"

namespace morvandel {

namespace {

using Water = StreamConcentrations;

// Two integers and then 22 reals, so `write_water_quality` must pass its values in exactly this
// number and order.
const Format quality_row("('REACH', i4, i5, 22e12.4)");

/// Less inflow than this, m3, has no concentrations of its own.
constexpr float least_inflow = 0.001f;

/// Less water than this, m3, is not worth mixing.
constexpr float least_mixed = 0.01f;

bool flows(float outflow, float seconds = seconds_per_day) {
    // A mean flow above 0.01 m3/s: more than 864 m3 in a day, or 36 m3 in a step of an hour.
    return outflow / seconds > 0.01f;
}

Water concentrations_of(const Loads& inflow, const AlgaeParameters& algae) {
    Water water;
    if (inflow[Load::water] <= least_inflow) return water;
    for (const auto& [concentration, load] : carried_constituents) {
        // For example, 5 kg in 1000 m3 of water is 5 mg/L.
        water.*concentration = mg_l_per_kg_m3 * inflow[load] / inflow[Load::water];
    }
    // The inverse of `with_chlorophyll`: algae arrive as chlorophyll and are needed here as
    // biomass.
    water.algae = 1000 * water.chlora / algae.ai0;
    return water;
}

Water mixed(const Water& stored, float storage, const Water& arriving, float inflow) {
    Water mixture;
    for (const auto part : reacting_constituents) {
        // 300 m3 at 2 mg/L and 100 m3 at 6 mg/L give 3 mg/L. The volumes must not both be 0, which
        // the callers check beforehand. Chlorophyll is not mixed and stays unset in the result.
        mixture.*part = (stored.*part * storage + arriving.*part * inflow) / (storage + inflow);
    }
    return mixture;
}

Water without_traces(Water water) {
    for (const auto part : reacting_constituents) water.*part = zero_below(water.*part);
    // Treated separately because `reacting_constituents` leaves the chlorophyll out.
    water.chlora = zero_below(water.chlora);
    return water;
}

Water with_chlorophyll(Water water, const AlgaeParameters& algae) {
    water.chlora = water.algae * algae.ai0 / 1000;
    return water;
}

/// One explicit step.
Water advanced(Water water, const Water& change, float time) {
    // The changes were all worked out from the water before the step, so the order of the
    // constituents does not matter. `time` must be in the unit of the rates.
    for (const auto part : reacting_constituents) water.*part += time * (change.*part);
    return without_traces(water);
}

/// The conditions of a day. Holds the oxygen of `water` within the range that the daily methods allow.
StreamConditions daily_conditions(Water& water, const ReachDay& day, const Kinetics& kinetics) {
    constexpr float least_oxygen = 0.001f;  // mg/L
    water.rch_dox = std::clamp(water.rch_dox, least_oxygen, 30.0f);
    // The day's radiation is spread over the hours of daylight; a day without any gets no light
    // rather than a division by 0.
    const Sunlight light{.intensity = day.dayl > 0 ? day.hru_ra * kinetics.algae.tfact / day.dayl : 0,
                         .duration = 0.92f * day.dayl / hours_per_day};
    StreamConditions conditions = conditions_in(water, day.rchdep, light, kinetics);
    // The comparison is exact because `clamp` returns the bound itself when the oxygen lies below
    // it.
    if (water.rch_dox == least_oxygen) conditions.nitrification = 0.00059980154f;
    return conditions;
}

bool reacts_in_transit(const ReachDay& day) {
    return flows(day.rtwtr) && day.inflow[Load::water] > 0.0001f;
}

/// One long step can overshoot, so nothing may more than treble. Only ammonium and nitrite can arise from nothing.
Water limit_rise(Water after, const Water& before) {
    after.algae = std::min(after.algae, 5000.0f);
    for (const auto part : reacting_constituents) {
        const bool arises = before.*part == 0 && (part == &Water::ammonian || part == &Water::nitriten);
        // A nitrate of 0.2 mg/L that reacted to 0.9 is held at 0.6. A constituent that was 0 stays
        // 0, except for the two that may arise.
        if (!arises) after.*part = std::min(after.*part, 3 * (before.*part));
    }
    return after;
}

/// A whole day of reactions. Traces of algae, ammonium and nitrite do not touch the oxygen, but seed the other
/// reactions.
Water after_full_day(Water water, const ReachDay& day, const Kinetics& kinetics) {
    constexpr float trace = 0.001f;  // mg/L
    StreamConditions conditions = daily_conditions(water, day, kinetics);
    // Over a step of one day, a rate above 1 would sink more algae than there are.
    conditions.sinking = std::min(conditions.sinking, 1.0f);

    // Copied after `daily_conditions` has clamped the oxygen, so that both versions start from the
    // clamped value.
    Water seeded = water;
    Water breathing = water;
    for (const auto part : {&Water::algae, &Water::ammonian, &Water::nitriten}) {
        if (water.*part > trace) continue;
        seeded.*part = trace;
        breathing.*part = 0;
    }
    Water change = rates_of_change(seeded, conditions, kinetics);
    // Replaces the oxygen rate just found from the seeded water, so it has to come after that
    // call.
    change.rch_dox = oxygen_change(breathing, conditions, kinetics);

    Water after = advanced(seeded, change, 1);
    // Starts again from the true algae, so that the seed is not added to them.
    after.algae = water.algae + algae_change(water.algae, conditions, kinetics);
    for (float* part : {&after.algae, &after.rch_cbod, &after.rch_dox, &after.organicn}) *part = std::max(*part, 1e-5f);
    return after;
}

/// Carries `water` through the time steps: in each one that `is_active` it is mixed with the inflow and then `reacts`.
template <class Test, class Reaction>
void walk_steps(Water& water, ReachDay& day, const Surroundings& around, const Test& is_active,
                const Reaction& reacts) {
    for (ReachStep& step : day.steps) {
        // A step that fails the test is not computed, and passes on the quality it already holds
        // instead of the water of the step before.
        if (flows(step.hrtwtr, around.options.step_seconds()) && is_active(step)) {
            const Water arriving = without_traces(concentrations_of(step.inflow, around.basin));
            const Water mixture = without_traces(mixed(water, step.hrchwtr, arriving, step.inflow[Load::water]));
            step.quality = without_traces(with_chlorophyll(reacts(mixture, step), around.basin));
        }
        // `water` refers to the reach, which therefore ends up with the quality of the last step.
        water = step.quality;
    }
}

}  // namespace

void noqual(ReachQuality& reach, ReachDay& day, const Basin& basin) {
    // Refers to the concentrations within the reach, so resetting or assigning it leaves the
    // reach's other members alone.
    Water& water = reach;
    const float inflow = day.inflow[Load::water];
    if (!flows(day.rtwtr) || inflow <= least_mixed) {
        water = {};
        return;
    }
    // Changes the day's inflow itself, so later users of these loads see the cleaned values too.
    for (const Load load : {Load::chlorophyll, Load::cbod, Load::oxygen})
        day.inflow[load] = zero_below(day.inflow[load]);
    const Water mixture = mixed(without_traces(water), day.rchwtr, concentrations_of(day.inflow, basin), inflow);
    water = with_chlorophyll(without_traces(mixture), basin);
}

void watqual(ReachQuality& reach, ReachDay& day, const Basin& basin) {
    Water& water = reach;
    if (!reacts_in_transit(day)) {
        water = {};
        return;
    }
    water.rch_cbod = std::max(water.rch_cbod, negligible);
    const Water raw = mixed(water, day.rchwtr, concentrations_of(day.inflow, basin), day.inflow[Load::water]);
    Water mixture = without_traces(raw);
    // Small amounts of algae are kept, unlike other traces, so that they can still grow; only
    // negative ones are removed.
    mixture.algae = std::max(raw.algae, 0.0f);

    const Kinetics kinetics(reach, basin, water_temperature(day.tmpav));
    day.soxy = kinetics.soxy;
    // Also clamps the oxygen of `mixture`, so it must come before the rates are computed and
    // before `limit_rise` compares with it.
    const StreamConditions conditions = daily_conditions(mixture, day, kinetics);
    // A travel time of 12 h gives half a day of reactions; longer than a day counts as one.
    const float days = std::min(day.rttime / hours_per_day, 1.0f);
    const Water reacted = advanced(mixture, rates_of_change(mixture, conditions, kinetics), days);
    water = with_chlorophyll(limit_rise(reacted, mixture), basin);
}

void watqual2(ReachQuality& reach, ReachDay& day, const Basin& basin) {
    Water& water = reach;
    const float inflow = day.inflow[Load::water];
    if (!flows(day.rtwtr) || inflow <= least_inflow) {
        water = {};
        return;
    }
    const Kinetics kinetics(reach, basin, reach.wattemp);
    day.soxy = kinetics.soxy;
    // The stored water reacts at the temperature left by the previous call. Today's inflow is
    // mixed in afterwards and does not react in this call.
    const Water reacted = after_full_day(water, day, kinetics);
    water = with_chlorophyll(mixed(reacted, day.rchwtr, concentrations_of(day.inflow, basin), inflow), basin);
    // Mixed by volume: 300 m3 at 10 degrees and 100 m3 at 14 give 11. The stored part uses the
    // temperature from `kinetics`, which is kept above freezing.
    reach.wattemp =
        (kinetics.temperature * day.rchwtr + day.inflow[Load::temperature] * inflow) / (day.rchwtr + inflow);
}

void hhnoqual(ReachQuality& reach, ReachDay& day, const Surroundings& around) {
    // Looks at the inflow alone, whereas `hhwatqual` also counts the stored water, which can react
    // without any inflow.
    const auto is_fed = [](const ReachStep& step) { return step.inflow[Load::water] > least_mixed; };
    walk_steps(reach, day, around, is_fed, [](const Water& mixture, const ReachStep&) { return mixture; });
}

void hhwatqual(ReachQuality& reach, ReachDay& day, const Surroundings& around) {
    // Built once for all steps, since the temperature is that of the day.
    const Kinetics kinetics(reach, around.basin, water_temperature(day.tmpav));
    const float hours = around.options.step_hours();
    const auto is_wet = [](const ReachStep& step) {
        // The conditions divide by the depth, so a step without depth must be left out.
        return step.hrchwtr + step.inflow[Load::water] > least_mixed && step.hdepth > 0;
    };
    walk_steps(reach, day, around, is_wet, [&](const Water& mixture, const ReachStep& step) {
        // The light is already that of the step itself, so it counts for the whole of its time.
        const Sunlight light{.intensity = step.frad * day.hru_ra * around.basin.tfact, .duration = 1};
        const StreamConditions conditions = conditions_in(mixture, step.hdepth, light, kinetics);
        return advanced(mixture, rates_of_change(mixture, conditions, kinetics), hours);
    });
}

void write_water_quality(OutputFile& file, int reach_number, const ReachQuality& reach, const ReachDay& day,
                         float whole_inflow, const Surroundings& around) {
    // Uses the same test as `watqual`, so that inflow and outflow are both shown as 0 on a day
    // when that method reset the reach.
    const Water in = reacts_in_transit(day) ? concentrations_of(day.inflow, around.basin) : Water{};
    file.write(quality_row, reach_number, around.calendar.iida, day.tmpav, in.chlora, reach.chlora, in.organicn,
               reach.organicn, in.ammonian, reach.ammonian, in.nitriten, reach.nitriten, in.nitraten, reach.nitraten,
               in.organicp, reach.organicp, in.disolvp, reach.disolvp, in.rch_cbod, reach.rch_cbod, day.soxy,
               in.rch_dox, reach.rch_dox, whole_inflow, day.rttime);
}

}  // namespace morvandel
