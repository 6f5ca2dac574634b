/*
 * Moves water between a reach and its surroundings: land, banks, deep aquifers, canal storage and
 * users. The day's outflow `rtwtr` and the step outflows `hrtwtr` describe the same water, so a
 * change to one has to be made to the other too. A withdrawal for use also lowers the sediment
 * through `withdraw_sediment`, which needs to be told the outflow from before the withdrawal.
 */
#include "routing/channel/side_flows.h"

#include <algorithm>
#include <utility>

#include "crop/soil/humus.h"
#include "formulas/areas.h"
#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

void recharge_deep_aquifers(float volume, std::span<Hru> hrus, const Surroundings& around) {
    const float hectares = hectares_of(around.subbasin, around.watershed);
    if (volume == 0 || around.watershed.da_ha <= 1e-9f || hectares <= 0) return;
    // Each HRU gets the same depth: 500 m3 over a subbasin of 100 ha is 0.5 mm.
    const float depth = volume / (m3_per_mm_ha * hectares);
    for (Hru& hru : hrus) hru.deepst += depth;
}

/// Use goes on evenly through the day, so a step that has too little gives less than its part.
void take_from_steps(ReachDay& day, float demand) {
    // The day's outflow is rebuilt from the steps, since a step that runs short makes the total
    // taken less than `demand`.
    const float outflow_before = std::exchange(day.rtwtr, 0.0f);
    for (ReachStep& step : day.steps) {
        draw(step.hrtwtr, demand / real(day.steps.size()));
        day.rtwtr += step.hrtwtr;
    }
    withdraw_sediment(day, outflow_before);

    // A step that has run dry carries no sediment, so the day's sum is taken anew, and all of it
    // counts as silt.
    day.sedrch = 0;
    for (ReachStep& step : day.steps) {
        if (step.hrtwtr == 0) step.hsedyld = 0;
        day.sedrch += step.hsedyld;
    }
    day.sedrch_classes = {.sil = day.sedrch};
}

}  // namespace

void rtover(const Hydrograph& inflow, float share, std::span<Hru> hrus, const Surroundings& around) {
    const float hectares = hectares_of(around.subbasin, around.watershed);
    if (share <= 1e-4f || hectares <= 0) return;
    // A tenth of 20000 m3 over 50 ha gives 4 mm.
    const auto depth = [&](const Loads& loads) { return share * loads[Load::water] / (m3_per_mm_ha * hectares); };
    const auto per_hectare = [&](Load load) { return share * inflow.varoute[load] / hectares; };

    for (Hru& hru : hrus) {
        hru.ovrlnd = depth(inflow.varoute);
        for (int k = 1; k <= inflow.hhvaroute.size(); ++k) hru.ovrlnd_dt(k) = depth(inflow.hhvaroute(k));

        add_humus_nitrogen(hru, 1, per_hectare(Load::organic_n), around.basin);
        SoilLayer& top = hru.layers(1);
        top.sol_orgp += per_hectare(Load::organic_p);
        top.sol_no3 += per_hectare(Load::nitrate) + per_hectare(Load::nitrite);
        top.sol_solp += per_hectare(Load::soluble_p);
        top.sol_nh3 += per_hectare(Load::ammonium);
    }
}

void hold_back_outflow(ReachWater& reach, ReachDay& day) {
    reach.rchstor += std::exchange(day.rtwtr, 0.0f);
    for (ReachStep& step : day.steps) step.hrtwtr = 0;
}

void exchange_with_banks(ReachWater& reach, ReachDay& day, std::span<Hru> hrus, const Surroundings& around) {
    if (day.rttlc > 0) {
        reach.bankst += day.rttlc * (1 - around.basin.trnsrch);
        recharge_deep_aquifers(day.rttlc * around.basin.trnsrch, hrus, around);
    }
    // Evaporation goes before the return flow and is capped at the bank storage, which it
    // therefore cannot overdraw.
    day.revapday = std::min(reach.bankst, reach.ch_revap * day.pet_day * reach.ch_l2 * reach.ch_w);
    reach.bankst -= day.revapday;
    // `alpha_bnke` is the share that stays: with 0.9, banks that hold 50 m3 release 5.
    day.qdbank = reach.bankst * (1 - reach.alpha_bnke);
    reach.bankst -= day.qdbank;

    day.rtwtr += day.qdbank;
    for (ReachStep& step : day.steps) step.hrtwtr += day.qdbank / real(day.steps.size());
}

void rchuse(const ReachWater& reach, ReachDay& day, int month) {
    const float demand = reach.wurch(month) * m3_per_volume_unit;
    if (demand == 0) return;

    const float outflow_before = day.rtwtr;
    if (day.steps.empty()) {
        draw(day.rtwtr, demand);
        withdraw_sediment(day, outflow_before);
    } else {
        take_from_steps(day, demand);
    }
    day.use = outflow_before - day.rtwtr;
}

void withdraw_sediment(ReachDay& day, float outflow_before) {
    // An outflow this small is no base for a ratio, so the sediment then stays as it is. Otherwise
    // a drop from 1000 to 750 m3 leaves 0.75 of the sediment.
    if (day.rtwtr == outflow_before || outflow_before <= 0.01f) return;
    const float share_left = day.rtwtr / outflow_before;
    day.sedrch = zero_below(day.sedrch * share_left);
    day.sedrch_classes *= day.sedrch > 0 ? share_left : 0;
    for (ReachStep& step : day.steps) step.hsedyld *= share_left;
}

}  // namespace morvandel
