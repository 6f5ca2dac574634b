#include "crop/growth/nutrient_uptake.h"

#include <algorithm>
#include <cmath>

#include "crop/growth/plant_classes.h"
#include "crop/growth/roots.h"
#include "formulas/numbers.h"

namespace morvandel {

namespace {

/// Young plants are the richest; the best share of a nutrient falls as they develop.
float optimal_fraction(const NutrientFractions& fractions, float phuacc) {
    return (fractions.emergence - fractions.mature) * (1 - fractions.curve(phuacc)) + fractions.mature;
}

/// What the plant lacks, as far as one day's growth can take it in, kg/ha.
float daily_demand(const NutrientFractions& fractions, float shortfall, float bioday) {
    return std::min(4 * fractions.mature * bioday, shortfall);
}

/// Where roots find a nutrient.
struct Supply {
    float SoilLayer::*pool;
    float distribution;  ///< how strongly uptake favours the top of the root zone
    float whole_zone;    ///< 1 - exp(-`distribution`)
};

/// Draws on the layers from the top; each makes up for what those above lacked. Returns kg/ha.
float take_up(SoilProfile& soil, const Supply& supply, float demand, float sol_rd) {
    float taken = 0;
    for (SoilLayer& layer : soil.layers) {
        const float depth = root_zone_above(layer.sol_z, sol_rd);
        const float demand_to_bottom = demand * (1 - std::exp(-supply.distribution * depth)) / supply.whole_zone;
        const float given = std::min(demand_to_bottom - taken, layer.*supply.pool);
        layer.*supply.pool -= given;
        taken += given;
        if (layer.sol_z >= sol_rd) break;
    }
    return std::max(taken, 0.0f);
}

/// Nodules form after emergence, and wither as the seed fills.
float nodule_activity(float phuacc) {
    if (phuacc <= 0.15f || phuacc > 0.75f) return 0;
    if (phuacc <= 0.30f) return 6.67f * phuacc - 1;
    return phuacc <= 0.55f ? 1 : 3.75f - 5 * phuacc;
}

/// Fixation slows in a soil that is dry or rich in nitrate.
float soil_fixation_factor(const SoilProfile& soil) {
    const float nitrate = sum_of(soil.layers, &SoilLayer::sol_no3);
    if (nitrate > 300) return 0;
    const float nitrate_factor = nitrate <= 100 ? 1 : 1.5f - 0.0005f * nitrate;
    const float water_factor = soil.sol_sw / (0.85f * soil.sol_sumfc);
    return std::min({1.0f, water_factor, nitrate_factor});
}

/// The nitrogen, kg/ha, that a legume fixes of the `shortfall` that the soil left.
float nfix(const Hru& hru, const Basin& basin, float shortfall) {
    constexpr float most_by_factors = 6;
    if (shortfall <= 0) return 0;
    const float factor = std::max(0.0f, nodule_activity(hru.phuacc) * soil_fixation_factor(hru));
    const float by_factors = std::min(factor * shortfall, most_by_factors);
    return std::min({basin.fixco * by_factors + (1 - basin.fixco) * shortfall, shortfall, basin.nfixmx});
}

}  // namespace

void nup(const Field& field, const Crop& crop) {
    Hru& hru = field.hru;
    HruDay& day = field.day;
    const Basin& basin = field.around.basin;

    hru.pltfr_n = optimal_fraction(crop.pltnfr, hru.phuacc);
    const float optimum = std::max(hru.pltfr_n * hru.bio_ms, hru.plantn);
    const float demand = daily_demand(crop.pltnfr, optimum - hru.plantn, day.bioday);
    hru.strsn = 1;
    if (demand < negligible) return;

    hru.nplnt = take_up(hru, {&SoilLayer::sol_no3, basin.n_updis, basin.uobn}, demand, day.sol_rd);
    if (is_legume(crop)) {
        day.fixn = nfix(hru, basin, demand - hru.nplnt);
        hru.nplnt += day.fixn;
        if (field.around.calendar.reporting) field.around.watershed.wshd_fixn += day.fixn * hru.hru_dafr;
    }
    hru.plantn += hru.nplnt;

    // A poor plant is not held back on a day on which it gets what it asks for.
    const float demand_met = demand > 1e-5f ? hru.nplnt / demand : 1;
    if (!is_legume(crop) && demand_met < 1) hru.strsn = std::max(nuts(hru.plantn, optimum), demand_met);
}

void npup(const Field& field, const Crop& crop) {
    constexpr float luxury_uptake = 1.5f;
    Hru& hru = field.hru;
    const Basin& basin = field.around.basin;

    hru.pltfr_p = optimal_fraction(crop.pltpfr, hru.phuacc);
    const float optimum = std::max(hru.pltfr_p * hru.bio_ms, hru.plantp);
    const float demand = luxury_uptake * daily_demand(crop.pltpfr, optimum - hru.plantp, field.day.bioday);
    hru.strsp = 1;
    if (demand < negligible) return;

    hru.pplnt = take_up(hru, {&SoilLayer::sol_solp, basin.p_updis, basin.uobp}, demand, field.day.sol_rd);
    hru.plantp += hru.pplnt;
    hru.strsp = nuts(hru.plantp, optimum);
    if (field.around.calendar.reporting) field.around.watershed.wshd_pup += hru.pplnt * hru.hru_dafr;
}

float nuts(float content, float optimum) {
    constexpr SCurve response{3.535f, 0.02597f};
    if (optimum <= negligible) return 1;
    const float sufficiency = 200 * (content / (optimum + 0.0001f) - 0.5f);  // 0 at half the optimum, 100 at all of it
    if (sufficiency <= 0) return 0;
    return sufficiency < 99 ? response(sufficiency) : 1;
}

}  // namespace morvandel
