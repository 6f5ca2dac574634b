#include "land/subbasin_steps.h"

#include <algorithm>
#include <array>

#include "climate/through_the_day.h"
#include "formulas/areas.h"
#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/units.h"
#include "land/structures/runoff_treatment.h"

namespace morvandel {

namespace {

/// The daily loads that the steps share by their water.
constexpr std::array shared_loads{
    Load::organic_n,        Load::organic_p,   Load::nitrate, Load::soluble_p, Load::soluble_pesticide,
    Load::sorbed_pesticide, Load::chlorophyll, Load::cbod,    Load::oxygen};

/// Turns the sums into depths over the subbasin; returns the day's runoff, mm.
float take_means(Subbasin& subbasin) {
    float runoff = 0;
    for (SubbasinStep& step : subbasin.steps) {
        step.sub_hhqd /= subbasin.sub_fr;
        step.sub_ubnrunoff /= subbasin.sub_fr;
        runoff += step.sub_hhqd + step.sub_ubnrunoff;
    }
    return runoff;
}

/// Takes what the land gives in one step, and returns what reaches the outlet in it. `on_its_way` holds what is due in
/// this step and in each one after it, and carries on into the next day.
float delay(float amount, const Numbered<float>& uh, Numbered<float>& on_its_way) {
    const float arriving = on_its_way(1) + amount * uh(1);
    for (int k = 2; k <= uh.size(); ++k) on_its_way(k - 1) = on_its_way(k) + amount * uh(k);
    return std::max(0.0f, arriving);
}

void apply_unit_hydrograph(Subbasin& subbasin) {
    for (SubbasinStep& step : subbasin.steps) {
        step.sub_hhqd = delay(step.sub_hhqd + step.sub_ubnrunoff, subbasin.uh, subbasin.hqdsave);
        step.sub_hhsedy = delay(step.sub_hhsedy + step.sub_ubntss, subbasin.uh, subbasin.hsdsave);
    }
}

/// Writes the runoff of each step and its part of the day's `base_flow`, mm, of which the share `bf_flg` follows the
/// rain. Returns the water of all steps, m3.
float write_step_water(Hydrograph& out, const Subbasin& subbasin, float area, float base_flow, float bf_flg) {
    const float nstep = real(subbasin.steps.size());
    const float rain = sum_of(subbasin.steps, &SubbasinStep::sub_subp_dt);
    const bool follows_rain = base_flow > 1 && rain > 1;

    float total = 0;
    for (int k = 1; k <= subbasin.steps.size(); ++k) {
        const SubbasinStep& step = subbasin.steps(k);
        const float share = follows_rain ? bf_flg * step.sub_subp_dt / rain + (1 - bf_flg) / nstep : 1 / nstep;
        const float depth = step.sub_hhqd + base_flow * share;
        Loads& loads = out.hhvaroute(k);
        loads = {};
        if (depth <= 0) continue;
        loads[Load::water] = m3_per_mm_ha * area * depth;
        loads[Load::temperature] = step.sub_hhwtmp;
        loads[Load::sediment] = step.sub_hhsedy;
        loads[Load::sand] = base_flow;  // steps have no sediment classes, and report the base flow here
        total += loads[Load::water];
    }
    return total;
}

void write_step_loads(Hydrograph& out, float water_yield, float water_of_all_steps) {
    for (Loads& step : out.hhvaroute) {
        if (step[Load::water] <= 0) continue;
        const float share = water_yield > 0.001f ? step[Load::water] / water_of_all_steps : 0;
        for (const Load load : shared_loads) step[load] = share * out.varoute[load];
        for (const Load load : {Load::persistent_bacteria, Load::less_persistent_bacteria})
            step[load] = out.varoute[load];
    }
}

}  // namespace

void add_hru_steps(Subbasin& subbasin, Hru& hru, const HruDay& day, int idt) {
    constexpr float trace = 1e-20f;
    for (int k = 1; k <= subbasin.steps.size(); ++k) {
        SubbasinStep& sums = subbasin.steps(k);
        const HruStep& step = day.steps(k);
        float& runoff = hru.bmpdrain ? sums.sub_ubnrunoff : sums.sub_hhqd;
        float& solids = hru.bmpdrain ? sums.sub_ubntss : sums.sub_hhsedy;
        runoff = zero_below(runoff + hru.hru_dafr * (step.hhqday + step.ubnrunoff), trace);
        solids = zero_below(solids + step.hhsedy + step.ubntss, trace);
        sums.sub_subp_dt += hru.hru_fr * hru.rainsub(k);
        sums.sub_hhwtmp += hru.hru_fr * water_temperature(tair(hru, k, idt));
    }
}

void close_subbasin_steps(Parm& parm, const Command& command) {
    Subbasin& subbasin = parm.subbasins(command.inum1);
    Hydrograph& out = parm.hydrographs(command.ihout);
    const float area = hectares_of(subbasin, parm.watershed);

    const float base_flow = std::max(0.0f, subbasin.sub_wyld - take_means(subbasin));
    distributed_bmps(subbasin, parm.calendar, parm.options.idt);
    apply_unit_hydrograph(subbasin);
    const float water = write_step_water(out, subbasin, area, base_flow, parm.basin.bf_flg);
    write_step_loads(out, subbasin.sub_wyld, water);
}

}  // namespace morvandel
