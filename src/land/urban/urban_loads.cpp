/*
 * Estimates what storms carry off paved land and mixes it into the HRU's loads by the paved
 * fraction `fimp`. One method fits regressions to the storm's rain and paved area; the other lets
 * solids build up on dry days and washes part of them off with runoff, deriving the nutrients from
 * those solids. The build-up is remembered in `twash` as a number of days, so each wash-off
 * depends on the days and steps before it.
 */
#include "land/urban/urban_loads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

#include "formulas/build_up.h"
#include "formulas/numbers.h"
#include "formulas/storms.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

constexpr float least_storm = 0.1f;  // mm of rain or runoff
constexpr float organic_share_of_p = 0.75f;

/// The nutrients that leave paved land, kg/ha.
struct StreetNutrients {
    float nitrate = 0;
    float organic_n = 0;
    float total_p = 0;
};

// Weights by area: with `fimp` 0.4, a paved load of 10 and a load of 5 give 4 + 3 = 7. Blending
// twice would shrink the unpaved part twice, so each load is blended at most once a day.
void blend(float& load, float paved_load, const UrbanLand& land) {
    load = land.fimp * paved_load + (1 - land.fimp) * load;
}

void blend_nutrients(Hru& hru, const StreetNutrients& paved, const UrbanLand& land) {
    blend(hru.surqno3, paved.nitrate, land);
    blend(hru.sedorgn, paved.organic_n, land);
    blend(hru.sedorgp, organic_share_of_p * paved.total_p, land);
    blend(hru.surqsolp, (1 - organic_share_of_p) * paved.total_p, land);
}

/// The solids of streets, t, are all silt.
void blend_sediment(Hru& hru, float solids, const UrbanLand& land) {
    // The total and its classes take the same weights, so classes that added up to `sedyld` before
    // still do. With `fimp` 0.4, 2 t of solids add 0.8 t of silt.
    blend(hru.sedyld, solids, land);
    hru.sedyld_classes *= 1 - land.fimp;
    hru.sedyld_classes.sil += land.fimp * solids;
}

/// A storm's load in pounds, from its rain in inches, the paved area in square miles and the per cent paved.
struct Regression {
    float coefficient;
    float rain_exponent;
    float area_exponent;
    float paved_exponent;
    float bias_correction;
};

/// For dry, moderate and wet regions.
using Regressions = std::array<Regression, 3>;

constexpr Regressions suspended_solids{{{1778, 0.867f, 0.728f, 0.157f, 2.367f},
                                        {812, 1.236f, 0.436f, 0.202f, 1.938f},
                                        {97.7f, 1.002f, 1.009f, 0.837f, 2.818f}}};
constexpr Regressions total_nitrogen{{{20.2f, 0.825f, 1.07f, 0.479f, 1.258f},
                                      {4.04f, 0.936f, 0.937f, 0.692f, 1.373f},
                                      {1.66f, 0.703f, 0.465f, 0.521f, 1.845f}}};
constexpr Regressions total_phosphorus{{{1.725f, 0.884f, 0.826f, 0.467f, 2.13f},
                                        {0.697f, 1.008f, 0.628f, 0.469f, 1.79f},
                                        {1.618f, 0.954f, 0.789f, 0.289f, 2.247f}}};

/// The load, kg, of `rain` mm on an HRU of `area` km2.
float regres(const Regression& fit, float rain, float area, const UrbanLand& land) {
    // An inch of rain on one paved square mile makes the first two powers 1. The 1 added to the
    // per cent keeps the last base above zero where nothing is paved.
    return fit.coefficient * std::pow(rain / mm_per_inch, fit.rain_exponent) *
           std::pow(land.fimp * area / 2.589f, fit.area_exponent) * std::pow(100 * land.fimp + 1, fit.paved_exponent) *
           fit.bias_correction / 2.205f;
}

// `region` must be 1 to 3, as it picks the row of each table without a check. Small storms return
// before any blending, so the loads keep their values.
void regression_loads(Hru& hru, const HruDay& day, const UrbanLand& land, int region) {
    if (day.precipday <= least_storm || hru.surfq <= least_storm) return;
    const auto load = [&](const Regressions& fits) {
        return regres(fits[static_cast<std::size_t>(region - 1)], day.precipday, hru.hru_km, land);
    };
    const float hectares = ha_per_km2 * hru.hru_km;
    // Nutrients are blended per hectare, but solids as tonnes from the whole HRU, so only the
    // nutrient loads are divided by the area.
    const float nitrogen = load(total_nitrogen) / hectares;
    blend_sediment(hru, tons_per_kg * load(suspended_solids), land);
    blend_nutrients(hru, {0.3f * nitrogen, 0.7f * nitrogen, load(total_phosphorus) / hectares}, land);
}

/// Leaves exp(-`exponent`) of the solids that have built up on the streets; returns the rest, kg/ha.
float wash_off(UrbanArea& area, const UrbanLand& land, float exponent) {
    const float before = solids_built_up(land, area.twash);
    const float after = zero_below(before * std::exp(-exponent));
    // What stays on the street is turned back into days, so the next dry spell continues from that
    // point of the build-up curve.
    area.twash = days_to_build_up(land, after);
    return std::max(0.0f, (before - after) * land.curbden);
}

// Takes solids in kg/ha. Organic nitrogen is what remains of `tnconc` after the nitrate, so the
// two add up to the total nitrogen.
StreetNutrients nutrients_in(float solids, const UrbanLand& land) {
    return {.nitrate = solids * land.tno3conc / mg_per_kg,
            .organic_n = solids * (land.tnconc - land.tno3conc) / mg_per_kg,
            .total_p = solids * land.tpconc / mg_per_kg};
}

void build_up_or_wash_off(Hru& hru, const HruDay& day, const UrbanLand& land) {
    // A day with too little runoff only lengthens the build-up by one day. It leaves the loads
    // unblended.
    if (hru.surfq <= least_storm) {
        hru.twash += 1;
        return;
    }
    // The factor 3.6 turns m3/s over km2 into mm/h.
    const float rate = land.urbcoef * day.peakr * 3.6f / hru.hru_km;  // 1/h
    const float rain_hours = 4.605f / relative_peak_intensity(std::max(negligible, day.al5));
    const float runoff_hours = std::min(24.0f, rain_hours + hru.tconc);
    // A rate of 0.2 over 10 hours gives an exponent of 2, which leaves about 14% of the solids in
    // place.
    const float solids = wash_off(hru, land, std::min(24.0f, rate * runoff_hours));
    blend_sediment(hru, tons_per_kg * solids * hru.hru_ha, land);
    blend_nutrients(hru, nutrients_in(solids, land), land);
}

// Each wet step washes off part of what the previous steps left, so the steps must run in order.
void build_up_or_wash_off_by_steps(Hru& hru, HruDay& day, const UrbanLand& land, float minutes) {
    constexpr float least_intensity = 0.025f;  // mm/h
    float washed_off = 0;
    bool any_wet = false;
    for (HruStep& step : day.steps) {
        // Runoff of 0.005 mm in 10 minutes is 0.03 mm/h and counts as wet, provided that the whole
        // day's runoff is enough too.
        if (step.ubnrunoff * 60 / minutes > least_intensity && hru.surfq > least_storm) {
            const float solids = wash_off(hru, land, land.urbcoef * step.ubnrunoff);
            // This is already weighted by the paved fraction, while `washed_off` is not, because
            // `blend_nutrients` applies that weight itself.
            step.ubntss = land.fimp * tons_per_kg * solids * hru.hru_ha;
            washed_off += solids;
            any_wet = true;
        } else {
            // A dry step of 10 minutes adds 10/1440 of a day.
            hru.twash += minutes / real(minutes_per_day);
        }
    }
    // The nutrients wait for the day's sum because a blend in every step would reduce the unpaved
    // loads again and again.
    if (any_wet) blend_nutrients(hru, nutrients_in(washed_off, land), land);
}

// Prints the message once for each step, so a day of 24 steps repeats it 24 times. The loads stay
// as they were.
void report_regression_unavailable(int steps) {
    for (int k = 1; k <= steps; ++k) {
        std::cout << "USGS regression equations are not available in   the subdaily simulation.\n"
                  << "Change the urban management parameter (IURBAN)   to buildup/washoff (IURBAN=2) in the management "
                     "files\n";
    }
}

}  // namespace

// With any other value of `iurban`, neither branch runs and the loads stay unchanged.
void urban(Hru& hru, const HruDay& day, const Surroundings& around) {
    const UrbanLand& land = around.databases.urban_lands(hru.urblu);
    if (hru.iurban == UrbanMethod::regression) regression_loads(hru, day, land, around.subbasin.ireg);
    if (hru.iurban == UrbanMethod::build_up_wash_off) build_up_or_wash_off(hru, day, land);
}

void urbanhr(Hru& hru, HruDay& day, const Surroundings& around) {
    if (hru.iurban == UrbanMethod::regression) report_regression_unavailable(day.steps.size());
    if (hru.iurban == UrbanMethod::build_up_wash_off) {
        build_up_or_wash_off_by_steps(hru, day, around.databases.urban_lands(hru.urblu), real(around.options.idt));
    }
}

}  // namespace morvandel
