#include "routing/reservoir/water_balance.h"

#include <algorithm>
#include <utility>

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "formulas/water_bodies/standing_water.h"

namespace morvandel {

namespace {

const Format outflow_record("(f8.2)");

/// The volume, m3, that the operator aims at. Dry soil leaves room for rain, so the reservoir may then be fuller.
float target_storage(const Reservoir& reservoir, const ReleaseConditions& conditions) {
    const int month = conditions.calendar.i_mo;
    if (reservoir.starg(month) > 0) return reservoir.starg(month);
    return seasonal_target(reservoir.res_pvol, reservoir.res_evol, month, reservoir.iflod1r, reservoir.iflod2r,
                           conditions.subbasin.sub_sw, conditions.subbasin.sub_sumfc);
}

/// The water, m3, that the outflow method lets go in one of the day's `steps`.
float planned_release(const Reservoir& reservoir, const ReleaseConditions& conditions, float steps) {
    const Calendar& today = conditions.calendar;
    const float volume = reservoir.res_vol;
    const auto towards = [&](float target) {
        return std::max(0.0f, volume - target) / real(reservoir.ndtargr) / steps;
    };

    switch (reservoir.iresco) {
        case OutflowMethod::uncontrolled: {
            if (volume <= reservoir.res_pvol) return 0;
            const float over_emergency = std::max(0.0f, volume - reservoir.res_evol);
            const float between_spillways = std::min(volume, reservoir.res_evol) - reservoir.res_pvol;
            return over_emergency + std::min(between_spillways, reservoir.res_rr / steps);
        }
        case OutflowMethod::measured_monthly:
            return reservoir.res_out.has(today.curyr) ? reservoir.res_out(today.curyr)(today.i_mo) / steps : 0;
        case OutflowMethod::target_storage: return towards(target_storage(reservoir, conditions));
        case OutflowMethod::measured_daily: {
            float flow = 0;
            conditions.measured_outflow.columns(outflow_record, "the reservoir's outflow", flow);
            return flow * seconds_per_day / steps;
        }
        case OutflowMethod::share_of_principal:
            return std::max(towards(reservoir.starg_fps), reservoir.oflowmn_fps / steps);
    }
    return 0;
}

/// Adds inflow and rain, and takes evaporation and seepage, over one of the day's `steps`.
void fill(Reservoir& reservoir, ReservoirDay& period, float rain, float evaporation, float steps) {
    period.ressa = reservoir.br(reservoir.res_vol);
    period.respcp = rain * period.ressa * m3_per_mm_ha;
    period.resev = m3_per_mm_ha * evaporation * period.ressa / steps;
    period.ressep = reservoir.res_k * period.ressa * (hours_per_day * m3_per_mm_ha) / steps;
    reservoir.res_vol = reservoir.res_vol + period.respcp + period.resflwi - period.resev - period.ressep;
}

/// Whether the losses have emptied it. They are then cut to what was there, seepage first, and all sediment settles.
bool runs_dry(Reservoir& reservoir, ReservoirDay& period, float sediment) {
    if (reservoir.res_vol >= 0.001f) return false;
    period.ressep += reservoir.res_vol;
    if (period.ressep < 0) period.resev += std::exchange(period.ressep, 0.0f);
    period.ressedc = sediment;
    reservoir.res_vol = 0;
    reservoir.res_sed = 0;
    return true;
}

/// Whether the operator follows a record of what was let out, which knows nothing of the model's inflow.
bool follows_a_record(const Reservoir& reservoir) {
    return reservoir.iresco == OutflowMethod::measured_monthly || reservoir.iresco == OutflowMethod::measured_daily;
}

/// Lets the `planned` water go, within the month's limits, and serves the withdrawal. The largest outflow is that of
/// the outlet, and holds back none of the water above the emergency spillway; a record keeps none of it either.
void release(Reservoir& reservoir, ReservoirDay& period, float planned, int month, float steps) {
    const float above_spillway = reservoir.res_vol - reservoir.res_evol;
    float outflow = std::max(planned, reservoir.oflowmn(month) / steps);
    if (reservoir.oflowmx(month) > 0) {
        outflow = std::min(outflow, std::max(reservoir.oflowmx(month) / steps, above_spillway));
    }
    if (follows_a_record(reservoir)) outflow = std::max(outflow, above_spillway);
    period.resflwo = draw(reservoir.res_vol, outflow);
    period.resflwo += draw(reservoir.res_vol, reservoir.wuresn(month) / steps) * reservoir.wurtnf;
}

/// The share of the inflowing sediment that does not reach the bottom before its water has passed.
float share_suspended(const Reservoir& reservoir, const ReservoirDay& day) {
    const float overflow_rate = day.resflwo / (day.ressa == 0 ? negligible : day.ressa) / m2_per_ha;  // m/day
    return untrapped_share(reservoir.velsetlr, overflow_rate);
}

/// Of the `sediment` present, t, some leaves with the outflow, some stays in the water, and the rest settles.
void settle(Reservoir& reservoir, ReservoirDay& period, float sediment) {
    if (reservoir.res_sed > reservoir.res_nsed) {
        reservoir.res_sed = (reservoir.res_sed - reservoir.res_nsed) * reservoir.sed_stlr + reservoir.res_nsed;
    }
    period.ressedo = std::min(reservoir.res_sed * period.resflwo, sediment);
    period.ressedc = sediment - period.ressedo - reservoir.res_sed * reservoir.res_vol;
}

void add_step(ReservoirDay& day, const ReservoirDay& step) {
    for (const auto amount :
         {&ReservoirDay::resflwi, &ReservoirDay::resflwo, &ReservoirDay::respcp, &ReservoirDay::resev,
          &ReservoirDay::ressep, &ReservoirDay::ressedi, &ReservoirDay::ressedo, &ReservoirDay::ressedc}) {
        day.*amount += step.*amount;
    }
}

}  // namespace

void res(Reservoir& reservoir, ReservoirDay& day, const Loads& inflow, const ReleaseConditions& conditions) {
    day.resflwi = inflow[Load::water];
    day.ressedi = zero_below(inflow[Load::sediment]);
    const float held = reservoir.res_sed * reservoir.res_vol;
    const float present = held + day.ressedi;

    fill(reservoir, day, conditions.subbasin.sub_subp, reservoir.evrsv * day.pet_day, 1);
    const float planned = planned_release(reservoir, conditions, 1);
    if (!runs_dry(reservoir, day, present)) {
        // The day's inflow mixes with the pool before any water leaves. At least 1 mg/L of fines stays in suspension,
        // as far as the sediment present can supply it.
        const float mixed = reservoir.res_vol;
        release(reservoir, day, planned, conditions.calendar.i_mo, 1);
        const float suspended = day.ressedi * share_suspended(reservoir, day) + held;
        reservoir.res_sed = std::min(std::max(suspended, negligible * mixed), present) / mixed;
        settle(reservoir, day, present);
    }
    day.ressa = reservoir.br(reservoir.res_vol);
}

void reshr(Reservoir& reservoir, ReservoirDay& day, const Numbered<Loads>& inflow,
           const ReleaseConditions& conditions) {
    const float steps = real(inflow.size());
    for (int k = 1; k <= inflow.size(); ++k) {
        ReservoirDay step;
        step.resflwi = inflow(k)[Load::water];
        step.ressedi = inflow(k)[Load::sediment];
        const float sediment = reservoir.res_sed * reservoir.res_vol + step.ressedi;

        fill(reservoir, step, conditions.subbasin.steps(k).sub_subp_dt, step_evaporation_over_pet * day.pet_day, steps);
        const float planned = planned_release(reservoir, conditions, steps);
        if (!runs_dry(reservoir, step, sediment)) {
            reservoir.res_sed = std::max(0.0f, sediment / reservoir.res_vol);
            release(reservoir, step, planned, conditions.calendar.i_mo, steps);
            settle(reservoir, step, sediment);
        }
        add_step(day, step);
    }
    day.ressa = reservoir.br(reservoir.res_vol);
}

}  // namespace morvandel
