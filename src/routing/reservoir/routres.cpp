/*
 * Takes one day's water and loads through a reservoir and leaves the result at the outflow
 * location. A single `ReservoirDay` carries the day along: the water balance fills in its flows,
 * sediment and seepage, the nutrient and pesticide steps follow, and the seepage to the aquifers,
 * the outflow and the report are then read from it. The calls therefore have to keep their order.
 * A reservoir that does not operate in the month passes on both the day and its steps unchanged.
 */
#include "routing/reservoir/routres.h"

#include "formulas/areas.h"
#include "formulas/units.h"
#include "output/period.h"
#include "output/tables/routing/reservoir_table.h"
#include "routing/hydrographs.h"
#include "routing/irrigation.h"
#include "routing/reservoir/quality.h"
#include "routing/reservoir/water_balance.h"

namespace morvandel {

namespace {

/// Seepage reaches the shallow aquifers of the subbasin, at the same depth under every HRU.
void seep(Parm& parm, const Subbasin& subbasin, float volume) {
    const float hectares = hectares_of(subbasin, parm.watershed);
    // The test of the area also keeps the division below from a zero denominator.
    if (volume <= 0 || hectares <= 0) return;
    // One mm over one hectare is 10 m3, so 5000 m3 under a subbasin of 100 ha adds 5 mm to each
    // HRU.
    const float depth = volume / (hectares * m3_per_mm_ha);
    for (Hru& hru : parm.hrus_of(subbasin)) hru.shallst += depth;
}

/// Metals pass in full, and bacteria at the concentration with which they arrive, but no more of them than arrived:
/// the reservoir keeps none. Temperature and oxygen are not followed through a reservoir.
Loads outflow_of(const ReservoirDay& day, const Loads& inflow) {
    Loads outflow;
    outflow[Load::water] = day.resflwo;
    outflow[Load::sediment] = day.ressedo;
    outflow[Load::organic_n] = day.nutrients_out.orgn;
    outflow[Load::organic_p] = day.nutrients_out.orgp;
    outflow[Load::nitrate] = day.nutrients_out.no3;
    outflow[Load::nitrite] = day.nutrients_out.no2;
    outflow[Load::ammonium] = day.nutrients_out.nh3;
    outflow[Load::soluble_p] = day.nutrients_out.solp;
    outflow[Load::chlorophyll] = day.reschlao;
    outflow[Load::soluble_pesticide] = day.solpesto;
    outflow[Load::sorbed_pesticide] = day.sorpesto;
    // With 1000 m3 in and 4000 m3 out the factor is 0.25. With no more water out than in it is 1,
    // which also keeps a day without outflow from dividing by zero.
    const float diluted = day.resflwo > day.resflwi ? day.resflwi / day.resflwo : 1;
    for (const Load load : {Load::persistent_bacteria, Load::less_persistent_bacteria}) {
        outflow[load] = inflow[load] * diluted;
    }
    for (const Load load : {Load::metal1, Load::metal2, Load::metal3}) outflow[load] = inflow[load];
    return outflow;
}

/// Unlike the day, the steps carry the sediment classes of the inflow.
void spread_outflow(Hydrograph& out, const Loads& inflow) {
    // The classes go into a copy, so `out.varoute` keeps what `outflow_of` gave it. That must have
    // been stored before this runs.
    Loads day = out.varoute;
    set_sediment_classes(day, sediment_classes_of(inflow));
    spread_evenly(day, out.hhvaroute);
}

void record_water(Slots<ReservoirSum>& sums, const Reservoir& reservoir, const ReservoirDay& day) {
    using enum ReservoirSum;
    sums[flow_in] = day.resflwi / seconds_per_day;
    sums[flow_out] = day.resflwo / seconds_per_day;
    sums[volume_in] = day.resflwi;
    sums[volume_out] = day.resflwo;
    sums[precipitation] = day.respcp;
    sums[evaporation] = day.resev;
    sums[seepage] = day.ressep;
    sums[sediment_in] = day.ressedi;
    sums[sediment_out] = day.ressedo;
    // `res_sed` is in t/m3, so 0.0002 becomes 200 mg/L.
    sums[sediment_concentration] = reservoir.res_sed * mg_l_per_t_m3;
}

void record_nutrients(Slots<ReservoirSum>& sums, const Reservoir& reservoir, const ReservoirDay& day,
                      const Loads& inflow) {
    using enum ReservoirSum;
    using Pool = ReservoirNutrients;
    // One member pointer picks the same nutrient from the day's outflow and from the reservoir's
    // own store, so the two cannot be mismatched within a call.
    const auto record = [&](Load load, float Pool::*pool, ReservoirSum in, ReservoirSum out,
                            ReservoirSum concentration) {
        sums[in] = inflow[load];
        sums[out] = day.nutrients_out.*pool;
        // The extra 0.1 m3 keeps an empty reservoir from dividing by zero and hardly matters
        // otherwise: 50 kg in 100,000 m3 still gives 0.5 mg/L.
        sums[concentration] = reservoir.res_nutrients.*pool / (reservoir.res_vol + 0.1f) * mg_l_per_kg_m3;
    };
    record(Load::organic_n, &Pool::orgn, organic_n_in, organic_n_out, organic_n_concentration);
    record(Load::organic_p, &Pool::orgp, organic_p_in, organic_p_out, organic_p_concentration);
    record(Load::nitrate, &Pool::no3, nitrate_in, nitrate_out, nitrate_concentration);
    record(Load::nitrite, &Pool::no2, nitrite_in, nitrite_out, nitrite_concentration);
    record(Load::ammonium, &Pool::nh3, ammonium_in, ammonium_out, ammonium_concentration);
    record(Load::soluble_p, &Pool::solp, soluble_p_in, soluble_p_out, soluble_p_concentration);
    sums[chlorophyll_in] = inflow[Load::chlorophyll];
    sums[chlorophyll_out] = day.reschlao;
}

void record_pesticide(Slots<ReservoirSum>& sums, const Reservoir& reservoir, const ReservoirDay& day) {
    using enum ReservoirSum;
    sums[pesticide_in] = day.respesti;
    sums[pesticide_out] = day.solpesto + day.sorpesto;
    sums[pesticide_reacted] = day.reactw;
    sums[pesticide_volatilized] = day.volatpst;
    sums[pesticide_settled] = day.setlpst;
    sums[pesticide_resuspended] = day.resuspst;
    // The sign is turned for the report. Subtracting from 0, rather than negating, keeps a zero
    // from becoming a negative zero.
    sums[pesticide_diffused] = 0 - day.difus;
    sums[pesticide_reacted_in_bed] = day.reactb;
    sums[pesticide_buried] = day.bury;
    sums[pesticide_water_concentration] = reservoir.lkpst_conc;
    sums[pesticide_bed_concentration] = reservoir.lkspst_conc;
}

void report(Parm& parm, int number, const ReservoirDay& day, const Loads& inflow, OutputFiles& files) {
    Reservoir& reservoir = parm.reservoirs(number);
    Slots<ReservoirSum> today;
    record_water(today, reservoir, day);
    record_nutrients(today, reservoir, day, inflow);
    record_pesticide(today, reservoir, day);

    reservoir.resoutm += today;
    parm.watershed.wshddayo[WatershedSum::reservoir_sediment_settled] += day.ressedc;
    // This is inflow minus outflow, so it includes water that evaporated or seeped away, and it is
    // negative on a day that draws the reservoir down: 1000 m3 in and 1500 m3 out add -500.
    parm.watershed.wshddayo[WatershedSum::reservoir_water_kept] += day.resflwi - day.resflwo;
    if (prints_days(parm)) resday(parm, number, today, files);
}

}  // namespace

void routres(Parm& parm, const Command& command, InputFile& measured_outflow, OutputFiles& files) {
    Reservoir& reservoir = parm.reservoirs(command.inum1);
    const Hydrograph& in = parm.hydrographs(command.inum2);
    Hydrograph& out = parm.hydrographs(command.ihout);
    const Loads inflow = in.varoute;  // a copy, since the outflow may go to the same location
    if (!reservoir.operates_in(parm.calendar.iyr, parm.calendar.i_mo)) {
        out.varoute = inflow;
        out.hhvaroute = in.hhvaroute;
        return;
    }
    const Subbasin& subbasin = parm.subbasins(reservoir.res_sub);
    const ReleaseConditions conditions{parm.calendar, subbasin, measured_outflow};
    ReservoirDay day;
    // Both water balances derive evaporation from this, so it has to be set before either runs.
    day.pet_day = subbasin.sub_pet;

    irr_res(parm, command.inum1);
    if (parm.basin.routes_steps()) {
        // `in` and `out` may be the same location. The steps can still be read here because `out`
        // is not written until the balances are done.
        reshr(reservoir, day, in.hhvaroute, conditions);
    } else {
        res(reservoir, day, inflow, conditions);
    }
    resnut(reservoir, day, inflow, parm.calendar.i_mo);
    lakeq(reservoir, day, inflow);
    // The balance has to come first, because it cuts `ressep` when the reservoir runs dry.
    seep(parm, subbasin, day.ressep);

    // `spread_outflow` reads the day back from `out`, so this assignment precedes it. Even when
    // the balance ran in steps, the steps that leave are an even split of the day, since `reshr`
    // hands back only sums.
    out.varoute = outflow_of(day, inflow);
    spread_outflow(out, inflow);
    if (parm.calendar.reporting) report(parm, command.inum1, day, inflow, files);
}

}  // namespace morvandel
