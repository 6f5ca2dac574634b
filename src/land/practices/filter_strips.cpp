/*
 * Takes out of an HRU's loads what filter strips and buffers retain. filter works out percentages
 * from the runoff and sediment loading, while filtw takes its efficiencies from the HRU. Both hand
 * the shares that pass to pass_through_strip, which corrects the watershed's bacteria before the
 * loads are cut. buffer stands apart and changes only nitrate in lateral flow and groundwater.
 */
#include "land/practices/filter_strips.h"

#include <cmath>

#include "formulas/sediment.h"
#include "formulas/units.h"
#include "land/practices/load_reduction.h"

namespace morvandel {

namespace {

/// Per cent of what leaves the whole field.
struct Removals {
    float runoff = 0;
    float sediment = 0;
    float nitrate = 0;
    float soluble_p = 0;
    float organic_n = 0;
};

/// Adds what is removed in a section, the `strip_share` of the strip, that gets the `field_share` of the runoff.
void add_section(Removals& removals, const Hru& hru, float field_share, float strip_share) {
    if (field_share <= 0) return;
    // At a vfsratio of 40, half the runoff on 0.9 of the strip arrives 22 times as deep as on the
    // field, but 0.4 of it on a tenth arrives 160 times as deep.
    const float field_per_strip = field_share * hru.vfsratio / strip_share;
    const float runoff_loading = hru.surfq * field_per_strip;                                           // mm
    const float sediment_loading = kg_per_ton * hru.sedyld / hru.hru_ha * field_per_strip / m2_per_ha;  // kg/m2
    const float conductivity = hru.layers(1).sol_k;

    const bool soaks_in = conductivity > 0 && runoff_loading > 0;
    // The logarithms need both values above 0. At 100 mm and a conductivity of 10, 75.8 - 49.7 +
    // 59.6 gives 85.7 per cent.
    const float runoff =
        soaks_in ? percentage(75.8f - 10.8f * std::log(runoff_loading) + 25.9f * std::log(conductivity)) : 0;
    const float sediment = sediment_removal(sediment_loading, runoff);
    removals.runoff += field_share * runoff;
    removals.sediment += field_share * sediment;
    removals.nitrate += field_share * (39.4f + 0.584f * runoff);
    removals.soluble_p += field_share * (29.3f + 0.51f * runoff);
    removals.organic_n += field_share * 0.036f * std::pow(sediment, 1.69f);
}

/// The watershed's totals have counted the day's bacteria already, so they lose what the strip holds back.
void pass_through_strip(Hru& hru, HruDay& day, const PassingShares& passing, const Surroundings& around) {
    // Needs the loads before reduce_surface_loads cuts them: 100 in runoff, with 0.7 passing and
    // hru_dafr 0.1, takes 3 off the total.
    const auto uncount = [&](BacteriaTotals& totals, const BacteriaLoads& loads) {
        totals.sbactro -= loads.in_runoff * (1 - passing.dissolved_bacteria) * hru.hru_dafr;
        totals.sbactsed -= loads.on_sediment * (1 - passing.sorbed_bacteria) * hru.hru_dafr;
    };
    if (around.calendar.reporting) {
        uncount(around.watershed.persistent_bacteria, day.bactp);
        uncount(around.watershed.less_persistent_bacteria, day.bactlp);
    }
    reduce_surface_loads(hru, day, passing);
}

}  // namespace

void filter(Hru& hru, HruDay& day, const Surroundings& around) {
    if (hru.surfq <= 1e-4f || hru.vfsratio <= 0) return;

    // Runoff gathers on a tenth of the strip, and what crosses that in channels is not treated at all.
    Removals removals;
    // With vfscon 0.5 and vfsch 0.2, 0.5 of the runoff is treated here and 0.4 in the next
    // section; the last 0.1 adds no removal.
    add_section(removals, hru, 1 - hru.vfscon, 0.9f);
    add_section(removals, hru, hru.vfscon * (1 - hru.vfsch), 0.1f);

    const float with_water = left_after(removals.runoff);
    const float with_sediment = left_after(removals.sediment);
    // Must come while sedyld is still the untreated yield: 10 t at 60 per cent takes 6 t from the
    // classes.
    remove_coarsest_first(hru.sedyld_classes, hru.sedyld * removals.sediment / 100);
    const PassingShares passing{
        .sediment = with_sediment,
        .organic_n = left_after(removals.organic_n),
        .particulate_p = left_after(0.903f * removals.sediment),
        .nitrate = left_after(removals.nitrate),
        .soluble_p = left_after(removals.soluble_p),
        .dissolved_pesticide = with_water,
        .sorbed_pesticide = with_sediment,
        .dissolved_bacteria = with_water,
        .sorbed_bacteria = with_sediment,
    };
    pass_through_strip(hru, day, passing, around);
}

void filtw(Hru& hru, HruDay& day, const Surroundings& around) {
    const float untrapped = 1 - hru.trapeff;
    // fsred is used as the share of bacteria that passes, not the share held back.
    const PassingShares passing{
        .sediment = untrapped,
        .organic_n = untrapped,
        .particulate_p = untrapped,
        .nitrate = untrapped,
        .soluble_p = untrapped,
        .dissolved_pesticide = untrapped,
        .sorbed_pesticide = untrapped,
        .dissolved_bacteria = hru.fsred,
        .sorbed_bacteria = hru.fsred,
    };
    pass_through_strip(hru, day, passing, around);
}

void buffer(Hru& hru) {
    // A filterw of 10 gives 21.66 - 5.13, so about 16.5 per cent is removed.
    const float passing = left_after(2.1661f * hru.filterw - 5.1302f);
    hru.latno3 *= passing;
    hru.no3gw *= passing;
}

}  // namespace morvandel
