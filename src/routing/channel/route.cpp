/*
 * Takes one reach through its day in a fixed sequence, in which later steps read what earlier ones
 * left in the shared `Reach` and `ReachDay`. The inflow is split between channel and land, water
 * is routed, the banks exchange water, and then sediment and quality follow. Withdrawals for
 * irrigation and use come after these, so they shrink finished results, and only then is the
 * outflow written. Basin options choose between routing by day and by time step.
 */
#include "routing/channel/route.h"

#include <span>
#include <utility>

#include "formulas/numbers.h"
#include "routing/channel/flow.h"
#include "routing/channel/reach_output.h"
#include "routing/channel/side_flows.h"
#include "routing/hydrographs.h"
#include "routing/irrigation.h"
#include "routing/quality/bacteria.h"
#include "routing/quality/pesticide.h"
#include "routing/quality/water_quality.h"
#include "routing/sediment/by_class.h"
#include "routing/sediment/one_class.h"

namespace morvandel {

namespace {

/// The mean of hourly values over the hours that step `k` touches.
float mean_in_step(const Series& hourly, int k, int step_minutes) {
    // Hours count from 1. The minus one in `last` keeps a step that ends on the hour out of the
    // next hour: with 120 minutes, step 2 covers hours 3 and 4, and with 15 minutes, step 5 lies
    // wholly in hour 2.
    const int first = (k - 1) * step_minutes / 60 + 1;
    const int last = (k * step_minutes - 1) / 60 + 1;
    float sum = 0;
    for (int hour = first; hour <= last; ++hour) sum += hourly(hour);
    return sum / real(last - first + 1);
}

/// Water that transfers have brought joins the inflow, spread evenly over the steps, so that it is routed like the
/// rest. It brings no loads, and takes the temperature of the water that it joins.
void receive_transferred(Reach& reach, ReachDay& day) {
    // Emptying the store as it is read makes the water arrive once.
    const float water = std::exchange(reach.transferred, 0.0f);
    if (water <= 0) return;
    const auto join = [](Loads& flow, float volume) {
        Loads brought;
        brought[Load::water] = volume;
        brought[Load::temperature] = flow[Load::temperature];
        flow = mixed(flow, brought);
    };
    join(day.inflow, water);
    for (ReachStep& step : day.steps) join(step.inflow, water / real(day.steps.size()));
}

/// Starts the day with a copy of the `share` of the inflow that enters the channel, since the outflow may be written to
/// the same location. The weather is that of the subbasin's first HRU.
void rchinit(Reach& reach, ReachDay& day, const Hydrograph& inflow, float share, std::span<const Hru> hrus,
             const Surroundings& around) {
    reach.rchdy = {};
    reach.vel_chan = reach.ch_orgn = reach.ch_orgp = 0;

    day.clear();
    day.rchwtr = reach.rchstor;
    day.inflow = share_of(inflow.varoute, share);
    for (int k = 1; k <= day.steps.size(); ++k) day.steps(k).inflow = share_of(inflow.hhvaroute(k), share);
    receive_transferred(reach, day);
    if (hrus.empty()) return;

    const Hru& first = hrus.front();
    day.pet_day = around.subbasin.sub_pet;
    day.tmpav = first.tmpav;
    day.hru_ra = first.hru_ra;
    day.dayl = first.dayl;
    for (int k = 1; k <= day.steps.size(); ++k) day.steps(k).frad = mean_in_step(first.frad, k, around.options.idt);
}

void route_water(Reach& reach, ReachDay& day, const Surroundings& around) {
    const bool muskingum = around.basin.irte == FlowRouting::muskingum;
    if (around.basin.routes_steps()) {
        if (muskingum) {
            rthmusk(reach, day, around);
        } else {
            rtdt(reach, day, around);
        }
    } else if (muskingum) {
        rtmusk(reach, day, around);
    } else {
        rtday(reach, day, around);
    }
    reach.dep_chan = day.rchdep;
    // This moves the routed outflow back into storage, so it has to follow the routing. What the
    // banks return later is still added to a canal's outflow.
    if (reach.icanal) hold_back_outflow(reach, day);
}

void route_sediment(Reach& reach, ReachDay& day, const Command& command, const Surroundings& around) {
    const Basin& basin = around.basin;
    // Passing through is tested first, so it holds for steps and days alike; `ch_eqn` matters only
    // in daily routing.
    if (passes_sediment_through(command, around.options)) {
        pass_sediment_through(day);
    } else if (basin.routes_steps()) {
        rthsed(reach, day, around);
    } else {
        switch (reach.ch_eqn) {
            case TransportEquation::simplified: rtsed(reach, day, around); break;
            case TransportEquation::bagnold: rtsed_bagnold(reach, day, basin); break;
            case TransportEquation::kodatie: rtsed_kodatie(reach, day, basin); break;
            case TransportEquation::molinas_wu: rtsed_molinas_wu(reach, day, basin); break;
            case TransportEquation::yang: rtsed_yangsand(reach, day, basin); break;
        }
    }
}

void route_quality(Reach& reach, ReachDay& day, const Surroundings& around) {
    const Basin& basin = around.basin;
    if (basin.routes_steps()) {
        if (basin.iwq == StreamQuality::kinetics) {
            hhwatqual(reach, day, around);
        } else {
            // With steps, every choice other than `kinetics` ends here, `daily_kinetics` included.
            hhnoqual(reach, day, around);
        }
        rthpest(reach, day, around);
    } else {
        switch (basin.iwq) {
            case StreamQuality::mixing_only: noqual(reach, day, basin); break;
            case StreamQuality::kinetics: watqual(reach, day, basin); break;
            case StreamQuality::daily_kinetics: watqual2(reach, day, basin); break;
        }
        rtpest(reach, day, basin);
    }
    rtbact(reach, day, basin);
}

}  // namespace

void route(Parm& parm, const Command& command, OutputFiles& files) {
    const int number = command.inum1;
    const Surroundings around = parm.surroundings(number);
    const std::span<Hru> hrus = parm.hrus_of(around.subbasin);
    const Hydrograph& inflow = parm.hydrographs(command.inum2);
    Reach& reach = parm.reaches(number);
    ReachDay& day = parm.reach_day;

    // The two shares add up to the whole: with `rnum1` at 0.2, the channel gets 0.8 of the inflow
    // and the HRUs 0.2.
    rchinit(reach, day, inflow, 1 - command.rnum1, hrus, around);
    rtover(inflow, command.rnum1, hrus, around);
    route_water(reach, day, around);
    exchange_with_banks(reach, day, hrus, around);
    route_sediment(reach, day, command, around);
    route_quality(reach, day, around);
    // Written before the withdrawals change the day's outflow, and before `rtout`, which may
    // overwrite the inflow when `ihout` equals `inum2`.
    if (parm.options.ihumus && parm.basin.iwq == StreamQuality::kinetics && !parm.basin.routes_steps()) {
        write_water_quality(files.watqual_out, number, reach, day, inflow.varoute[Load::water], around);
    }
    // Irrigation draws first, and use takes from what is left. Both scale down the sediment, which
    // must therefore be routed by now.
    irr_rch(parm, number, day);
    rchuse(reach, day, parm.calendar.i_mo);
    rtout(reach, day, parm.hydrographs(command.ihout), parm.options);
}

}  // namespace morvandel
