#include "routing/quality/pesticide.h"

#include <algorithm>
#include <utility>

#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// A day or a time step, as the pesticide sees it.
struct Period {
    const Loads& inflow;
    float per_day = 1;           ///< how many such periods make a day
    float storage = 0;           ///< water in the reach at its start, m3
    float depth = 0;             ///< m
    bool flowing = false;        ///< in still water all pesticide sinks to the bed
    float sorbent = 0;           ///< what `koc` multiplies to give sorbed over dissolved pesticide
    float solubility_limit = 0;  ///< the most that can be dissolved, mg
    bool phases_apart = false;   ///< no more volatilises than is dissolved, and no more settles than is sorbed
};

/// mg
struct Masses {
    float water = 0;
    float bed = 0;
};

/// In the outflow, mg/m3.
struct Phases {
    float soluble = 0;
    float sorbed = 0;
};

float pesticide_in(const Loads& loads) {
    return loads[Load::soluble_pesticide] + loads[Load::sorbed_pesticide];
}

/// Without a partition coefficient the pesticide stays split as it arrives.
float dissolved_share(const Period& period, float koc) {
    const float arriving = pesticide_in(period.inflow);
    if (arriving <= negligible) return 1;
    return koc > 0 ? 1 / (1 + koc * period.sorbent) : period.inflow[Load::soluble_pesticide] / arriving;
}

/// Moves up to `amount` from one store to another; returns what was moved.
float shift(float& from, float& to, float amount) {
    const float moved = draw(from, amount);
    to += moved;
    return moved;
}

/// The processes that need running water.
void exchange(Masses& mass, PesticideFate& fate, float dissolved, const Period& period, const PesticideRates& rates) {
    const float depth = std::max(period.depth, 0.1f);
    const auto crossing = [&](float velocity, float amount) { return velocity * amount / (period.per_day * depth); };
    const auto leaving = [&](float velocity, float share) {
        const float phase = share * mass.water;
        return std::min(crossing(velocity, phase), period.phases_apart ? phase : mass.water);
    };
    fate.reactw += draw(mass.water, rates.rea * mass.water / period.per_day);
    fate.volatpst += draw(mass.water, leaving(rates.vol, dissolved));
    fate.setlpst += shift(mass.water, mass.bed, leaving(rates.stl, 1 - dissolved));
    fate.resuspst += shift(mass.bed, mass.water, crossing(rates.rsp, mass.bed));

    const float upward = crossing(rates.mix, mass.bed / (rates.koc + 0.5f) - dissolved * mass.water);
    fate.difus += upward > 0 ? shift(mass.bed, mass.water, upward) : -shift(mass.water, mass.bed, -upward);
    fate.bury += draw(mass.bed, rates.bed_bry * mass.bed / (period.per_day * rates.bed_act));
    shift(mass.water, mass.bed, std::max(0.0f, dissolved * mass.water - period.solubility_limit));
}

Phases balance(Reach& reach, PesticideFate& fate, const Period& period) {
    const float bed_volume = active_bed_volume(reach);
    Masses mass{reach.chpst_conc * period.storage + pesticide_in(period.inflow), reach.sedpst_conc * bed_volume};
    if (mass.water + mass.bed < negligible) {
        reach.chpst_conc = reach.sedpst_conc = 0;
        return {};
    }
    float dissolved = 0;
    if (period.flowing) {
        dissolved = dissolved_share(period, reach.chpst.koc);
        exchange(mass, fate, dissolved, period, reach.chpst);
    } else {
        mass.bed += std::exchange(mass.water, 0.0f);
    }
    fate.reactb += draw(mass.bed, reach.chpst.bed_rea * mass.bed / period.per_day);

    const float volume = period.storage + period.inflow[Load::water];
    const bool wet = volume > negligible;
    reach.chpst_conc = wet ? mass.water / volume : 0;
    reach.sedpst_conc = (wet ? mass.bed : mass.bed + mass.water) / bed_volume;
    return {dissolved * reach.chpst_conc, (1 - dissolved) * reach.chpst_conc};
}

}  // namespace

void rtpest(Reach& reach, ReachDay& day, const Basin& basin) {
    const bool flowing = day.rtwtr / seconds_per_day > 0.002f;
    const Phases outflow = balance(reach, day,
                                   {.inflow = day.inflow,
                                    .storage = day.rchwtr,
                                    .depth = day.rchdep,
                                    .flowing = flowing,
                                    .sorbent = flowing ? mg_l_per_t_m3 * day.sedrch / day.rtwtr : 0,
                                    .solubility_limit = basin.pest_sol * (day.rchwtr + day.inflow[Load::water]),
                                    .phases_apart = true});
    day.solpesto = outflow.soluble;
    day.sorpesto = outflow.sorbed;
}

void rthpest(Reach& reach, ReachDay& day, const Surroundings& around) {
    for (ReachStep& step : day.steps) {
        const Phases outflow =
            balance(reach, day,
                    {.inflow = step.inflow,
                     .per_day = real(day.steps.size()),
                     .storage = step.hrchwtr,
                     .depth = step.hdepth,
                     .flowing = step.hrtwtr / around.options.step_seconds() > 0.01f,
                     .sorbent = 1,
                     .solubility_limit = around.basin.pest_sol * (day.rchwtr + step.inflow[Load::water])});
        step.hsolpst = outflow.soluble;
        step.hsorpst = outflow.sorbed;
    }
}

}  // namespace morvandel
