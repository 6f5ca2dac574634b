/*
 * Closes the water and sediment books of a finished pass: what was there at the start plus what
 * came in, less what left and what is there at the end. finalbal drives it, weighting snow and
 * irrigation over the HRUs for swbl and passing the pond and reservoir budgets to vbl. A remainder
 * above 0 means that more came in than the budget can account for.
 */
#include "output/final_balance.h"

#include "formulas/units.h"

namespace morvandel {
namespace {

/// Impoundments that serve no more than this, ha, get no balance.
constexpr float least_area = 0.0001f;

// The sediment total is in t and the volume in m3, so the concentration has to be in t per m3.
void add_content(WaterAndSediment& total, float volume, float concentration) {
    total.water += volume;
    total.sediment += volume * concentration;
}

}  // namespace

ImpoundmentBudget pond_budget(const Parm& parm) {
    using enum WatershedSum;
    const Slots<WatershedSum>& run = parm.watershed.wshdaao;
    ImpoundmentBudget budget;
    budget.at_start = {parm.watershed.wshd_pndv, parm.watershed.wshd_pndsed};
    budget.inflow = {run[pond_inflow], run[pond_sediment_in]};
    budget.outflow = {run[pond_outflow], run[pond_sediment_out]};
    budget.rain = run[pond_rain];
    budget.evaporation = run[pond_evaporation];
    budget.seepage = run[pond_seepage];
    budget.settled = run[pond_sediment_settled];
    // Volumes are absolute, so the ponds add up without the area weights that depths need in
    // finalbal.
    for (const Hru& hru : parm.hrus) add_content(budget.at_end, hru.pnd.vol, hru.pnd.sed);
    return budget;
}

ImpoundmentBudget reservoir_budget(const Parm& parm) {
    using enum ReservoirSum;
    ImpoundmentBudget budget;
    Slots<ReservoirSum> run;
    for (const Reservoir& reservoir : parm.reservoirs) {
        run += reservoir.resouta;
        add_content(budget.at_end, reservoir.res_vol, reservoir.res_sed);
    }
    budget.at_start = {parm.watershed.wshd_resv, parm.watershed.wshd_ressed};
    budget.inflow = {run[volume_in], run[sediment_in]};
    budget.outflow = {run[volume_out], run[sediment_out]};
    budget.rain = run[precipitation];
    budget.evaporation = run[evaporation];
    budget.seepage = run[seepage];
    return budget;
}

float swbl(const Watershed& watershed, float snow, float irrigation) {
    using enum WatershedSum;
    const Slots<WatershedSum>& run = watershed.wshdaao;
    const float at_start = watershed.wshd_sw + watershed.wshd_snob;
    // The soil water at the end is a state and comes from wshddayo, while the flows below are sums
    // over the run from wshdaao.
    const float at_end = watershed.wshddayo[soil_water] + snow;
    const float gained = run[precipitation] + run[transmission_loss] + irrigation;
    const float lost = run[surface_runoff] + run[lateral_flow] + run[evapotranspiration] + run[percolation];
    return at_start + gained - lost - at_end;
}

Imbalance vbl(const ImpoundmentBudget& budget, float area) {
    const float water = budget.at_start.water + budget.inflow.water + budget.rain - budget.evaporation -
                        budget.seepage - budget.outflow.water - budget.at_end.water;
    const float sediment = budget.at_start.sediment + budget.inflow.sediment - budget.outflow.sediment -
                           budget.settled - budget.at_end.sediment;
    // With 500 m3 and 50 t left over 25 ha, and 10 m3 to a mm on a hectare, this gives 2 mm and 2
    // t/ha. The area must not be 0.
    return {water / (m3_per_mm_ha * area), sediment / area};
}

FinalBalance finalbal(const Parm& parm) {
    const Watershed& watershed = parm.watershed;
    float snow = 0;
    float irrigation = 0;
    for (const Hru& hru : parm.hrus) {
        // Depths count by the HRU's share of the watershed: 10 mm of snow on a share of 0.25 adds
        // 2.5 mm.
        snow += hru.sno_hru * hru.hru_dafr;
        if (hru.irrsc > IrrigationSource::none) irrigation += hru.aairr * hru.hru_dafr;
    }
    FinalBalance balance;
    balance.soil_water = swbl(watershed, snow, irrigation);
    // The threshold also keeps a zero area out of the division in vbl. Below it the optional stays
    // empty, which differs from a balance of 0.
    if (watershed.wshd_pndha > least_area) balance.ponds = vbl(pond_budget(parm), watershed.wshd_pndha);
    if (watershed.wshd_resha > least_area) balance.reservoirs = vbl(reservoir_budget(parm), watershed.wshd_resha);
    return balance;
}

}  // namespace morvandel
