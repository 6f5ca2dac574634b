/*
 * Gathers the finished days of the HRUs into their subbasin's day and turns that into the record
 * sent to the reach. virtual_step must run once for each HRU, and close_subbasin once after the
 * last, because it divides the sums in place. Depths and loads per hectare are weighted by HRU
 * share and later divided, while sediment, pesticide, algae and oxygen figures are plain totals
 * that are left undivided. Nothing here zeroes the sums, so they must be clear before the first
 * HRU.
 */
#include "land/subbasin_sums.h"

#include <algorithm>

#include "formulas/areas.h"
#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/units.h"
#include "land/subbasin_steps.h"
#include "output/day_sums.h"
#include "output/period.h"
#include "output/tables/land/hru_table.h"
#include "output/tables/land/impoundment_table.h"
#include "output/tables/land/subbasin_table.h"

namespace morvandel {

namespace {

// The sums are weighted by the HRUs' shares of the watershed until `take_means` divides them.

void add_water(SubbasinDay& sums, const Hru& hru, const HruDay& day) {
    const float share = hru.hru_dafr;
    sums.sub_subp += share * hru.subp;
    sums.sub_pet += share * day.pet_day;
    sums.sub_etday += share * day.etday;
    sums.sub_snom += share * day.snomlt;
    sums.sub_sumfc += share * hru.sol_sumfc;
    sums.sub_sw += share * hru.sol_sw;
    sums.sub_sep += share * hru.sepbtm;
    sums.sub_qd += share * day.qday;
    sums.sub_latq += share * hru.latq;
    sums.sub_gwq += share * hru.gw_q;
    sums.sub_wyld += share * hru.qdr;
    // The temperature is weighted by water yield too, so an HRU that yields nothing has no say in
    // the mean.
    sums.sub_wtmp += share * hru.qdr * water_temperature(hru.tmpav);
}

// Works on the HRU's own record, so the raised values stay there after the sums are made. A load
// of zero or below becomes 1e-12.
void floor_nutrients(HruFlows& flows) {
    constexpr float trace = 1e-12f;  // kg/ha
    for (float* load : {&flows.surqno3, &flows.no3gw, &flows.surqsolp, &flows.minpgw, &flows.sedorgn, &flows.sedorgp,
                        &flows.sedminpa, &flows.sedminps}) {
        *load = std::max(*load, trace);
    }
    flows.latno3 = zero_below(flows.latno3);
}

void add_loads(SubbasinDay& sums, const Hru& hru, const HruDay& day) {
    const float share = hru.hru_dafr;
    sums.sub_no3 += share * hru.surqno3;
    sums.sub_latno3 += share * hru.latno3;
    sums.sub_tileno3 += share * hru.tileno3;
    sums.sub_gwno3 += share * hru.no3gw;
    sums.sub_solp += share * hru.surqsolp;
    sums.sub_gwsolp += share * hru.minpgw;
    sums.sub_yorgn += share * hru.sedorgn;
    sums.sub_yorgp += share * hru.sedorgp;
    sums.sub_sedpa += share * hru.sedminpa;
    sums.sub_sedps += share * hru.sedminps;
    sums.sub_bactp += share * (day.bactp.in_runoff + day.bactp.on_sediment);
    sums.sub_bactlp += share * (day.bactlp.in_runoff + day.bactlp.on_sediment);
    // Sediment is an amount for the whole HRU, not one per hectare, so it takes no share.
    sums.sub_sedy += hru.sedyld;
    sums.sub_sedy_classes += hru.sedyld_classes;
}

void add_pesticide(SubbasinDay& sums, const Slots<HruPesticideSum>& hrupstd) {
    sums.sub_solpst += hrupstd[HruPesticideSum::dissolved] + hrupstd[HruPesticideSum::lateral];
    sums.sub_sorpst += hrupstd[HruPesticideSum::sorbed];
}

/// Algae and oxygen demand are concentrations in the runoff made today, so they go with that water, not with the
/// lagged runoff that reaches the channel, which can be far more or far less. Oxygen goes with the water yield: its
/// runoff at the runoff's concentration, the rest saturated.
void add_quality(SubbasinDay& sums, const Hru& hru, const HruDay& day) {
    // On 50 ha, 10 mm of surfq make 5000 m3; a cbodu of 8 mg/L then gives 5000 * 8 * 0.001 = 40
    // kg. For oxygen, a qdr of 10 mm with a qdfr of 0.6 splits into 3000 m3 of runoff and 2000 m3
    // of other water.
    const float todays_runoff = m3_per_mm_ha * hru.hru_ha * hru.surfq;
    const float lagged_runoff = m3_per_mm_ha * hru.hru_ha * day.qdfr * hru.qdr;
    const float other_water = m3_per_mm_ha * hru.hru_ha * hru.qdr * (1 - day.qdfr);
    sums.sub_chl += todays_runoff * hru.chl_a * 1e-6f;
    sums.sub_cbod += todays_runoff * hru.cbodu * 0.001f;
    sums.sub_dox += (lagged_runoff * hru.doxq + other_water * day.soxy) * 0.001f;
}

/// Water depths are summed over every HRU, open water too, but spread over the land alone; the rest over the whole.
void take_means(Subbasin& sub) {
    // Kept from before the division, because sub_wtmp still carries the HRU shares and must be
    // divided by a yield that carries them too.
    const float weighted_yield = sub.sub_wyld;
    for (float* sum : {&sub.sub_snom, &sub.sub_sumfc, &sub.sub_sw, &sub.sub_sep, &sub.sub_qd, &sub.sub_gwq,
                       &sub.sub_wyld, &sub.sub_latq}) {
        *sum = sub.subfr_nowtr > negligible ? *sum / sub.subfr_nowtr : 0;
    }
    for (float* sum : {&sub.sub_subp, &sub.sub_pet, &sub.sub_etday, &sub.sub_no3, &sub.sub_latno3, &sub.sub_tileno3,
                       &sub.sub_gwno3, &sub.sub_solp, &sub.sub_gwsolp, &sub.sub_yorgn, &sub.sub_yorgp, &sub.sub_sedpa,
                       &sub.sub_sedps, &sub.sub_bactp, &sub.sub_bactlp}) {
        *sum /= sub.sub_fr;
    }
    // Shares of 0.1 and 0.3 with yields of 4 and 2 mm at 10 and 20 degrees sum to 16, over a
    // weighted yield of 1: the mean is 16 degrees. The test also keeps a zero yield out of the
    // division.
    sub.sub_wtmp = sub.sub_wyld > 0.1f ? sub.sub_wtmp / weighted_yield : 0;
}

/// What a subbasin of `area` ha sends to its reach. The nitrate of tile flow is only reported.
Loads routing_record(const SubbasinDay& sums, float area) {
    using enum Load;
    Loads out;
    out[temperature] = sums.sub_wtmp;
    out[water] = m3_per_mm_ha * area * sums.sub_wyld;
    out[sediment] = sums.sub_sedy;
    out[organic_n] = area * sums.sub_yorgn;
    // Mineral phosphorus bound to sediment travels with the organic phosphorus.
    out[organic_p] = area * (sums.sub_yorgp + sums.sub_sedps + sums.sub_sedpa);
    out[nitrate] = area * (sums.sub_no3 + sums.sub_latno3 + sums.sub_gwno3);
    out[soluble_p] = area * (sums.sub_gwsolp + sums.sub_solp);
    out[soluble_pesticide] = sums.sub_solpst;
    out[sorbed_pesticide] = sums.sub_sorpst;
    out[chlorophyll] = sums.sub_chl;
    out[cbod] = sums.sub_cbod;
    out[oxygen] = sums.sub_dox;
    // Bacteria go out as a concentration, not a load, so next to no water must not be divided by.
    if (out[water] > 0.1f) {
        out[persistent_bacteria] = area * sums.sub_bactp / out[water];
        out[less_persistent_bacteria] = area * sums.sub_bactlp / out[water];
    }
    set_sediment_classes(out, sums.sub_sedy_classes);
    // These three flows stay depths in mm, unlike the water above, which is a volume.
    out[surface_flow] = sums.sub_qd;
    out[lateral_flow] = sums.sub_latq;
    out[groundwater_flow] = sums.sub_gwq;
    return out;
}

}  // namespace

void virtual_step(Parm& parm, Hru& hru, const HruDay& day, OutputFiles& files) {
    // The daily tables are written before floor_nutrients, so they get the loads without the trace
    // minimum.
    if (prints_days(parm)) {
        hruday(parm, hru, day, files);
        impndday(parm, hru, day, files);
    }
    Subbasin& subbasin = parm.subbasins(hru.hru_sub);
    add_water(subbasin, hru, day);
    floor_nutrients(hru);
    add_loads(subbasin, hru, day);
    // Only the one pesticide numbered irtpest is routed, and an HRU that lacks it is skipped.
    if (hru.pesticides.has(parm.basin.irtpest)) add_pesticide(subbasin, hru.pesticides(parm.basin.irtpest).hrupstd);
    add_quality(subbasin, hru, day);
    if (parm.basin.routes_steps()) add_hru_steps(subbasin, hru, day, parm.options.idt);

    // From here on these collect for the HRU's next day.
    hru.shallirr = hru.deepirr = hru.ovrlnd = 0;
}

void close_subbasin(Parm& parm, const Command& command, OutputFiles& files) {
    Subbasin& subbasin = parm.subbasins(command.inum1);
    Hydrograph& out = parm.hydrographs(command.ihout);
    const float area = hectares_of(subbasin, parm.watershed);

    // The order binds: routing_record reads the means, sumhyd adds up the record just written, and
    // close_subbasin_steps shares out that record's loads and takes its base flow from the mean
    // sub_wyld.
    take_means(subbasin);
    subbasin.pet_yesterday = subbasin.sub_pet;
    out.varoute = routing_record(subbasin, area);
    sumhyd(out);
    if (parm.basin.routes_steps()) close_subbasin_steps(parm, command);

    if (parm.calendar.reporting) subbasin.submono += subbasin_day_sums(subbasin, area);
    if (prints_days(parm)) subday(parm, command.inum1, files);
}

// Adds to running totals, so a second call for the same day would count it twice.
void sumhyd(Hydrograph& hydrograph) {
    for (const Load load : totalled_loads) hydrograph.shyd[load] += hydrograph.varoute[load];
}

}  // namespace morvandel
