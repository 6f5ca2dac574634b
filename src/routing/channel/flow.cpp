#include "routing/channel/flow.h"

#include <algorithm>
#include <utility>

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "formulas/water_bodies/hydraulics.h"
#include "routing/channel/cross_section.h"

namespace morvandel {

namespace {

/// The share of its water that a reach releases in a period of `hours`.
float storage_coefficient(float travel_time, float hours) {
    return std::min(1.0f, 2 * hours / (2 * travel_time + hours));
}

/// Muskingum outflow is a weighted sum of this period's inflow and the last period's inflow and outflow.
struct MuskingumWeights {
    float divisor, inflow, last_inflow, last_outflow;

    MuskingumWeights(float storage_time, float x, float hours)
        : divisor(2 * storage_time * (1 - x) + hours),
          inflow((hours - 2 * storage_time * x) / divisor),
          last_inflow((hours + 2 * storage_time * x) / divisor),
          last_outflow((2 * storage_time * (1 - x) - hours) / divisor) {}

    float outflow(float arriving, const ReachWater& reach) const {
        return inflow * arriving + last_inflow * reach.flwin + last_outflow * reach.flwout;
    }
};

bool is_first_day(const Calendar& calendar) {
    return calendar.curyr == 1 && calendar.iida == calendar.id1;
}

/// What the bed can take in `hours`, m3: mm/h times km gives m2/h.
float seepage(const ReachWater& reach, float perimeter, float hours) {
    return hours * reach.ch_k * reach.ch_l2 * perimeter;
}

/// Lets the last few cubic metres go, so that a reach can run dry.
void release_remnant(float& storage, float& outflow) {
    constexpr float least_storage = 10;  // m3
    if (storage < least_storage) outflow += std::exchange(storage, 0.0f);
}

// Routing by days

void run_dry(ReachWater& reach, ReachDay& day) {
    reach.rchstor = reach.flwin = reach.flwout = reach.vel_chan = 0;
    day.sdti = day.rchdep = 0;
}

/// Finds the depth, velocity and travel time of a `flow` above 0, m3/s.
WettedSection carry(float flow, ReachWater& reach, ReachDay& day) {
    constexpr float least_velocity = 1e-30f;  // m/s; keeps the travel time of a dying trickle finite
    const WettedSection section = section_carrying(reach, flow, positive_or(day.rchdep, reach.dep_chan));
    day.sdti = flow;
    day.rchdep = section.depth;
    day.rcharea = section.area;
    reach.vel_chan = flow / section.area;
    day.rttime = m_per_km * reach.ch_l2 / (seconds_per_hour * std::max(reach.vel_chan, least_velocity));
    return section;
}

/// Takes a loss from storage and outflow in proportion to them; returns what they could give.
float lose(float loss, float& storage, float& outflow) {
    const float from_storage = draw(storage, loss * storage / (storage + outflow));
    return from_storage + draw(outflow, loss - from_storage);
}

/// The volume, m3, of a layer of `thickness` m off the surface. A flood thinner than that counts as a full channel.
float surface_layer(const ReachWater& reach, float depth, float thickness) {
    const bool thin_flood = depth > reach.ch_d && depth - reach.ch_d < thickness;
    return thickness * m_per_km * reach.ch_l2 * top_width(reach, thin_flood ? reach.ch_d : depth);
}

/// Takes the losses of a period of `hours` from the storage and from its `outflow`; returns what is left of that.
float after_losses(float outflow, float hours, const WettedSection& section, ReachWater& reach, ReachDay& day,
                   const Basin& basin) {
    if (outflow > 0) day.rttlc += lose(seepage(reach, section.perimeter, hours), reach.rchstor, outflow);
    if (outflow > 0) {
        const float evaporation = basin.evrch * day.pet_day / mm_per_m * (hours / hours_per_day);
        day.rtevp += lose(surface_layer(reach, section.depth, evaporation), reach.rchstor, outflow);
    }
    return outflow;
}

/// A Muskingum period must not be longer than 2K(1 - X) hours.
int sub_steps_per_day(float longest_period) {
    for (const int count : {1, 2, 4}) {
        if (longest_period >= real(hours_per_day / count)) return count;
    }
    return hours_per_day;
}

// Routing by steps

constexpr float least_outflow = 1e-12f;  // m3

/// Spreads the stored and the arriving water evenly along the reach, and finds how it flows. The travel time stays 0
/// unless the rate is above `least_flow`, m3/s.
WettedSection spread(ReachStep& step, const ReachWater& reach, float least_flow) {
    step.hrchwtr = reach.rchstor;
    const float volume = std::max(step.hrchwtr + step.inflow[Load::water], 1e-14f);
    const WettedSection section = section_of_area(reach, volume / (m_per_km * reach.ch_l2));
    step.hharea = section.area;
    step.hdepth = section.depth;
    step.rhy = section.perimeter > 0.01f ? section.area / section.perimeter : 0;
    step.hsdti = qman(step.hharea, step.rhy, reach.ch_n, reach.ch_s);
    if (step.hsdti > least_flow) step.hhtime = step.hharea * reach.ch_l2 / (3.6f * step.hsdti);
    return section;
}

/// Lets `outflow` go, if there is that much. It seeps and evaporates for as long as it is in the reach.
void release(float outflow, const WettedSection& section, ReachStep& step, ReachWater& reach, ReachDay& day,
             const Surroundings& around) {
    step.hhstor = std::max(0.0f, step.hrchwtr + step.inflow[Load::water]);
    step.hrtwtr = draw(step.hhstor, outflow);
    reach.rchstor = step.hhstor;

    const float hours = around.options.step_hours();
    const float hours_in_reach = std::min(hours, step.hhtime);
    step.hrttlc = draw(step.hrtwtr, seepage(reach, section.perimeter, hours_in_reach));
    if (step.hrtwtr > 0) {
        const float depth = around.basin.evrch * day.pet_day / real(day.steps.size());
        const float evaporation = top_width(reach, section.depth) * depth * reach.ch_l2 * (hours_in_reach / hours);
        step.hrtevp = draw(step.hrtwtr, std::max(0.0f, evaporation));
    }
    day.rttime += hours_in_reach;
}

void sum_steps(ReachDay& day) {
    for (const ReachStep& step : day.steps) {
        day.rtwtr += step.hrtwtr;
        day.rttlc += step.hrttlc;
        day.rtevp += step.hrtevp;
        day.rcharea += step.hharea;
        day.rchdep += step.hdepth;
        day.sdti += step.hsdti;
    }
    for (float* mean : {&day.rcharea, &day.rchdep, &day.sdti}) *mean /= real(day.steps.size());
}

}  // namespace

void rtday(ReachWater& reach, ReachDay& day, const Surroundings& around) {
    const float volume = day.inflow[Load::water] + reach.rchstor;
    const float flow = volume / seconds_per_day;
    if (flow <= 0) {
        run_dry(reach, day);
        return;
    }
    const WettedSection section = carry(flow, reach, day);
    reach.rchstor = volume;
    const float outflow = draw(reach.rchstor, storage_coefficient(day.rttime, hours_per_day) * volume);
    day.rtwtr = after_losses(outflow, hours_per_day, section, reach, day, around.basin);
    release_remnant(reach.rchstor, day.rtwtr);
}

void rtmusk(ReachWater& reach, ReachDay& day, const Surroundings& around) {
    const Basin& basin = around.basin;
    const float weight_sum = basin.msk_co1 + basin.msk_co2;
    const float storage_constant = reach.phi.muskingum_constant(basin.msk_co1 / weight_sum, basin.msk_co2 / weight_sum);
    const int count = sub_steps_per_day(2 * storage_constant * (1 - basin.msk_x));
    const float hours = hours_per_day / real(count);
    const MuskingumWeights weights(storage_constant, basin.msk_x, hours);
    const float inflow = day.inflow[Load::water] / real(count);

    for (int sub_step = 1; sub_step <= count; ++sub_step) {
        const float volume = reach.rchstor + inflow;
        const float flow = volume / (hours * seconds_per_hour);
        if (flow <= 0) {
            run_dry(reach, day);
            continue;
        }
        const WettedSection section = carry(flow, reach, day);
        if (is_first_day(around.calendar)) reach.flwin = reach.flwout = reach.rchstor;
        reach.rchstor = volume;
        const float outflow = draw(reach.rchstor, std::max(0.0f, weights.outflow(inflow, reach)));
        reach.flwin = inflow;
        reach.flwout = after_losses(outflow, hours, section, reach, day, basin);
        day.rtwtr += reach.flwout;
    }
    release_remnant(reach.rchstor, day.rtwtr);
}

void rtdt(ReachWater& reach, ReachDay& day, const Surroundings& around) {
    const float hours = around.options.step_hours();
    for (ReachStep& step : day.steps) {
        const WettedSection section = spread(step, reach, 0);
        const float share = step.hsdti > 0 ? storage_coefficient(step.hhtime, hours) : 0;
        const float outflow = share * (step.hrchwtr + step.inflow[Load::water]);
        release(zero_below(outflow, least_outflow), section, step, reach, day, around);
    }
    sum_steps(day);
}

void rthmusk(ReachWater& reach, ReachDay& day, const Surroundings& around) {
    const Basin& basin = around.basin;
    const float hours = around.options.step_hours();
    const MuskingumWeights weights(reach.phi.muskingum_constant(basin.msk_co1, basin.msk_co2), basin.msk_x, hours);

    bool starting = is_first_day(around.calendar);
    for (ReachStep& step : day.steps) {
        const WettedSection section = spread(step, reach, 0.0001f);
        if (starting) reach.flwin = reach.flwout = reach.rchstor;
        float outflow = weights.outflow(step.inflow[Load::water], reach);
        if (std::exchange(starting, false)) outflow += reach.phi.bankfull_flow * reach.ch_l2 * hours / weights.divisor;
        reach.flwin = step.inflow[Load::water];
        reach.flwout = zero_below(outflow, least_outflow);
        release(reach.flwout, section, step, reach, day, around);
    }
    ReachStep& last = day.steps.last();
    release_remnant(last.hhstor, last.hrtwtr);
    reach.rchstor = last.hhstor;
    sum_steps(day);
}

}  // namespace morvandel
