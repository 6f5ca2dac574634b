/*
 * Carries a single pool of sediment through a reach and splits it between the outflow and the
 * water that stays. The load is the inflow plus what sedst kept from before; spare_capacity sets
 * it against the flow's capacity, residence scales the difference, and exchange_with_bed settles
 * or erodes by the result, with depch as the store of deposits. rtsed does this once for the day,
 * while rthsed repeats it through route_step, each step starting from the sedst that the one
 * before it left.
 */
#include "routing/sediment/one_class.h"

#include <cmath>

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "routing/sediment/erosion.h"
#include "routing/sediment/transport_capacity.h"

namespace morvandel {

namespace {

/// The share of a day that the water spends in the reach.
float residence(const Reach& reach, float velocity) {
    const float length = m_per_km * reach.ch_l2;
    const float days_journey = seconds_per_day * velocity;
    // At 1 m/s a reach of 5 km takes 5000 / 86400 = 0.058 of a day. Water that needs a day or
    // longer counts as 1, which also covers a velocity of 0 without dividing by it.
    return days_journey > length ? length / days_journey : 1;
}

/// Tons that `volume` m3 could carry beyond its `load`; negative when it is overloaded.
float spare_capacity(float capacity, float load, float volume) {
    // For 10000 m3 with a load of 10 t and a capacity of 0.002 t/m3 this is 10000 * (0.002 -
    // 0.001) = 10 t. The volume must not be 0.
    const float spare = volume * (capacity - load / volume);
    return std::abs(spare) <= negligible ? 0 : spare;
}

/// The flow drops sediment if its `demand` is negative. Otherwise it takes up old deposits, and then erodes the share
/// `erodibility` of what it still wants. Returns the change of its load, t.
float exchange_with_bed(Reach& reach, float demand, float erodibility) {
    if (demand <= 0) {
        reach.depch -= demand;
        reach.rchdy[ReachSum::channel_deposition] -= demand;
        return demand;
    }
    // With a demand of 10 t, 4 t in depch and an erodibility of 0.5, the flow resuspends 4 t,
    // erodes (10 - 4) * 0.5 = 3 t and gains 7 t.
    const float resuspended = draw(reach.depch, demand);
    const float eroded = (demand - resuspended) * erodibility;
    reach.rchdy[ReachSum::bed_erosion] += eroded;
    return resuspended + eroded;
}

void route_step(Reach& reach, ReachStep& step, float temperature, const Basin& basin) {
    constexpr float least_load = 1e-12f;  // t
    // The inflow joins the store before the return below, so sediment that enters in a step
    // without flow waits in sedst for a later step.
    reach.sedst = zero_below(step.inflow[Load::sediment] + reach.sedst);
    const float volume = step.hrtwtr + step.hhstor;
    if (step.hrtwtr <= 0 || step.hdepth <= 0 || volume <= least_carrying_volume) return;

    const StreamFlow flow{.velocity = carrying_velocity(basin.prf * step.hsdti, step.hharea, step.hharea < 0.01f),
                          .depth = step.hdepth,
                          .radius = step.rhy,
                          .slope = reach.ch_s,
                          .grain_size = basin.ch_d50};
    const float spare = spare_capacity(step_capacity(flow, temperature, basin), reach.sedst, volume);
    const float gain = exchange_with_bed(reach, spare * residence(reach, flow.velocity), reach.ch_cov1 * reach.ch_cov2);
    const float load = zero_below(reach.sedst + gain, least_load);
    // Leaving and stored water share one concentration: if 3000 of 10000 m3 leave, 30% of the load
    // goes with them.
    step.hsedyld = load * std::min(1.0f, step.hrtwtr / volume);
    reach.sedst = zero_below(load - step.hsedyld, least_load);
}

void sum_steps(ReachDay& day) {
    for (const ReachStep& step : day.steps) day.sedrch += step.hsedyld;
    day.sedrch_classes.sil = day.sedrch;
}

}  // namespace

void pass_sediment_through(ReachDay& day) {
    if (!day.steps.empty()) {
        for (ReachStep& step : day.steps) {
            if (step.hrtwtr > 0 && step.hdepth > 0) step.hsedyld = step.inflow[Load::sediment];
        }
        sum_steps(day);
    } else if (day.rtwtr > 0 && day.rchdep > 0) {
        day.sedrch = day.inflow[Load::sediment];
        day.sedrch_classes = sediment_classes_of(day.inflow);
    }
}

void rtsed(Reach& reach, ReachDay& day, const Surroundings& around) {
    if (day.rtwtr <= 0 || day.rchdep <= 0) return;
    const float volume = day.rtwtr + reach.rchstor;
    if (volume <= least_carrying_volume) {
        reach.sedst = 0;
        return;
    }
    const Basin& basin = around.basin;
    const float velocity = carrying_velocity(basin.prf * day.sdti, day.rcharea, day.rchdep < 0.01f);
    float load = day.inflow[Load::sediment] + reach.sedst;
    // Below vcrit the load skips the exchange with the bed, but it is still split between outflow
    // and storage further down.
    if (velocity >= basin.vcrit) {
        const float spare = spare_capacity(bagnold_capacity(velocity, basin), load, volume);
        const float erodibility = reach.ch_erodmo(around.calendar.i_mo) * reach.ch_cov2;
        load += exchange_with_bed(reach, spare * residence(reach, velocity), erodibility);
    }
    load = zero_below(load);
    reach.depch = zero_below(reach.depch);

    day.sedrch = zero_below(load * std::min(1.0f, day.rtwtr / volume));
    day.sedrch_classes.sil = day.sedrch;
    reach.sedst = zero_below(load - day.sedrch);
    reach.rchdy[ReachSum::suspended_solids] = day.sedrch / day.rtwtr * mg_l_per_t_m3;
    release_nutrients(reach, reach.rchdy[ReachSum::bed_erosion]);
    if (basin.channels_cut_down()) cut_down(reach, volume, day.rchdep);
}

void rthsed(Reach& reach, ReachDay& day, const Surroundings& around) {
    for (int k = 1; k <= day.steps.size(); ++k) {
        route_step(reach, day.steps(k), around.subbasin.steps(k).sub_hhwtmp, around.basin);
    }
    const float volume = day.rtwtr + reach.rchstor;
    if (volume <= least_carrying_volume) {
        reach.rchdy[ReachSum::bed_erosion] = reach.rchdy[ReachSum::channel_deposition] = 0;
        for (ReachStep& step : day.steps) step.hsedyld = 0;
    }
    sum_steps(day);
    // Cutting down changes ch_s, so it waits until all steps have been routed with the same slope.
    if (around.basin.channels_cut_down()) cut_down(reach, volume, day.rchdep);
}

}  // namespace morvandel
