/*
 * Combines, splits and sums flows at numbered locations. Amounts simply add or scale, but the
 * `water_states` do not, so the helpers weight them by water or put them back after the
 * arithmetic. `mixed` returns a new value, so the add command may write to a location that it also
 * reads.
 */
#include "routing/hydrographs.h"

#include <algorithm>
#include <array>

#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// What a routing record holds as a state of the water, not as an amount.
constexpr std::array water_states{Load::temperature, Load::persistent_bacteria, Load::less_persistent_bacteria};

const Format step_water_row("(4i6,1x,f10.3)");

/// The oxygen, kg, in a flow whose deficit has been divided by `aeration`.
float aerated_oxygen(const Loads& flow, float aeration) {
    // The deficit shrinks towards saturation: with 9 mg/l at saturation, 5 mg/l before and an
    // aeration of 2, the result is 7 mg/l. Callers must make sure that there is water, since the
    // load is divided by it.
    const float water = flow[Load::water];
    const float soxy = oxygen_saturation(flow[Load::temperature]);
    const float before = flow[Load::oxygen] * mg_l_per_kg_m3 / water;
    const float after = std::max(0.0f, soxy - (soxy - before) / aeration);
    return after * water / mg_l_per_kg_m3;
}

}  // namespace

Loads mixed(const Loads& first, const Loads& second) {
    constexpr float least_water = 0.1f;  // m3
    Loads sum = first;
    sum += second;
    const float water = sum[Load::water];
    for (const Load state : water_states) {
        // The weights come from the two flows, since `sum` already holds the added states. 100 m3
        // at 10 degrees and 300 m3 at 20 give 17.5.
        const float weighted = first[Load::water] * first[state] + second[Load::water] * second[state];
        sum[state] = water > least_water ? weighted / water : 0;
    }
    return sum;
}

Loads share_of(const Loads& whole, float share) {
    Loads part = whole;
    part *= share;
    for (const Load state : water_states) part[state] = whole[state];
    return part;
}

Loads total_of(const Numbered<Loads>& steps) {
    Loads total;
    // Each step is a copy, so its states can be turned into products with water without touching
    // `steps`.
    for (Loads step : steps) {
        for (const Load state : water_states) step[state] *= step[Load::water];
        total += step;
    }
    const float water = total[Load::water];
    for (const Load state : water_states) total[state] = water > 0 ? total[state] / water : 0;
    return total;
}

void spread_evenly(const Loads& day, Numbered<Loads>& steps) {
    if (steps.empty()) return;
    Loads step = day;
    step /= real(steps.size());
    // The division has also cut the states, which each step must have in full.
    for (const Load state : water_states) step[state] = day[state];
    steps.fill(step);
}

void addh(Numbered<Hydrograph>& locations, const Command& command) {
    const Hydrograph& first = locations(command.inum1);
    const Hydrograph& second = locations(command.inum2);
    Hydrograph& sum = locations(command.ihout);

    sum.varoute = mixed(first.varoute, second.varoute);
    // Records may hold negative water, which can outweigh the other flow.
    if (sum.varoute[Load::water] < 0) sum.varoute[Load::water] = 0;
    for (int k = 1; k <= sum.hhvaroute.size(); ++k) sum.hhvaroute(k) = mixed(first.hhvaroute(k), second.hhvaroute(k));
}

void structure(Numbered<Hydrograph>& locations, const Command& command) {
    // A value below 1 would widen the deficit, and 0 would be divided by; at 1 the oxygen stays as
    // it was.
    const float aeration = std::max(1.0f, command.rnum1);
    Hydrograph& outflow = locations(command.ihout);
    outflow.varoute = locations(command.inum1).varoute;
    outflow.hhvaroute = locations(command.inum1).hhvaroute;

    Loads& day = outflow.varoute;
    day[Load::oxygen] = day[Load::water] > 0.001f ? aerated_oxygen(day, aeration) : 0;
    for (Loads& step : outflow.hhvaroute) {
        if (step[Load::water] > 0.0001f) step[Load::oxygen] = aerated_oxygen(step, aeration);
    }
}

void print_hyd(OutputFile& file, const Hydrograph& hydrograph, int location, const Calendar& calendar) {
    for (int k = 1; k <= hydrograph.hhvaroute.size(); ++k) {
        file.write(step_water_row, calendar.iyr, calendar.iida, k, location, hydrograph.hhvaroute(k)[Load::water]);
    }
}

}  // namespace morvandel
