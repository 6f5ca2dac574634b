#include "land/surface/erosion.h"

#include <algorithm>
#include <cmath>

#include "climate/generated/random_streams.h"
#include "formulas/numbers.h"
#include "formulas/storms.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// The USLE cover factor falls from 0.8 on bare soil towards the crop's minimum as the ground gets covered.
float ground_cover_factor(const Hru& hru, const Databases& databases) {
    if (hru.idplt < 1 && hru.sol_cov <= 1e-4f) return 0.8f;
    const float log_minimum = hru.idplt < 1 ? 0 : databases.crops(hru.idplt).cvm;
    return std::exp(log_minimum + (-0.2231f - log_minimum) * std::exp(-0.00115f * hru.sol_cov));
}

/// The same factor from the shelter that canopy and residue give.
float shelter_cover_factor(const Hru& hru, const Basin& basin) {
    constexpr SCurve leaf_cover{1.748f, 1.748f};
    const float through_canopy = 1 - std::exp(-0.01f * hru.cht) * leaf_cover(hru.laiday);
    return std::max(1e-10f, through_canopy * std::exp(-basin.rsd_covco * hru.sol_cov));
}

/// Soil that raindrops detach, g/J, by the class of its texture.
float detachability(const SoilLayer& top) {
    const float clay = top.sol_clay;
    const float silt = top.sol_silt;
    const float sand = 100 - clay - silt;
    const bool some_sand = sand >= 20 && sand <= 45;
    if (clay >= 40 && some_sand) return 2.0f;                // clay
    if (clay >= 27 && some_sand) return 1.7f;                // clay loam
    if (silt <= 40 && sand <= 20) return 2.0f;               // heavy clay
    if (silt > 40 && clay >= 40) return 1.6f;                // silty clay
    if (clay >= 35 && sand >= 45) return 1.9f;               // sandy clay
    if (clay >= 27 && sand < 20) return 1.6f;                // silty clay loam
    if (clay <= 10 && silt >= 80) return 1.2f;               // silt
    if (silt >= 50) return 1.5f;                             // silt loam
    if (clay >= 7 && sand <= 52 && silt >= 28) return 2.0f;  // loam
    if (clay >= 20) return 2.1f;                             // sandy clay loam
    if (clay >= sand - 70) return 2.6f;                      // sandy loam
    if (clay >= 2 * sand - 170) return 3.0f;                 // loamy sand
    return 1.9f;                                             // sand
}

/// Soil, t, that `rain` mm splashes loose in a step, falling freely or dripping from leaves onto `runoff` mm of water.
float splash_erosion(const Hru& hru, const Basin& basin, float rain, float runoff, float minutes) {
    if (rain <= 0 || runoff <= 0.001f) return 0;
    const float intensity = 60 * rain / minutes;                       // mm/h
    const float drop_diameter = 0.188f * std::pow(intensity, 0.182f);  // mm
    if (runoff >= 3 * drop_diameter) return 0;                         // the water shields the soil

    const float direct_energy = std::max(0.0f, 8.95f + 8.44f * std::log10(intensity));
    const float drip_energy = std::max(0.0f, 15.8f * std::sqrt(hru.cht / 2) - 5.87f);
    const float rate = rain / (60 * minutes);
    const float dripping = rate * std::min(1.0f, hru.laiday);
    const float energy = (rate - dripping) * direct_energy + dripping * drip_energy;
    return 0.001f * energy * detachability(hru.layers(1)) * std::exp(-runoff * basin.eros_spl / mm_per_m) * hru.hru_km;
}

/// Soil, t, that the shear of `runoff` mm of overland flow tears loose in a step.
float rill_erosion(const Hru& hru, const Basin& basin, float erodibility, float runoff, float minutes) {
    constexpr float water_weight = 9807;  // N/m3
    if (runoff <= 0) return 0;
    const float shear_stress = runoff / mm_per_m * water_weight * hru.hru_slp;
    return std::pow(shear_stress, basin.eros_expo) * erodibility * hru.hru_km * minutes * 16.667f;
}

}  // namespace

void eiusle(Hru& hru, HruDay& day, const Surroundings& around) {
    const float rain = day.precipday - day.snomlt - hru.ovrlnd;
    if (rain <= 1e-4f) return;
    const float mean_share = around.subbasin.statistics(around.calendar.i_mo).amp_r;
    const float share = draw_half_hour_share(rain, mean_share, hru.seed(RandomUse::erosive_rain));

    const float peak_intensity = relative_peak_intensity(share) * rain;  // mm/h
    if (peak_intensity <= 0) return;
    const float energy = rain * (12.1f + 8.9f * (std::log10(peak_intensity) - 0.4343f));
    const float half_hour_intensity = 2 * share * rain;
    day.usle_ei = zero_below(energy * half_hour_intensity / 1000, 1e-4f);
}

void ysed(Hru& hru, HruDay& day, const Surroundings& around) {
    const Basin& basin = around.basin;
    const float cover = basin.icfac ? shelter_cover_factor(hru, basin) : ground_cover_factor(hru, around.databases);
    const float cklsp = cover * hru.usle_mult;

    float yield = std::pow(hru.surfq * day.peakr * m3_per_mm_km2 * hru.hru_km, 0.56f) * cklsp;
    if (around.options.isproj == Project::adjusted_input) yield *= hru.dr_sub;
    hru.sedyld = std::max(0.0f, yield);
    hru.sedyld_classes = hru.det * hru.sedyld;
    day.usle = 1.292f * day.usle_ei * cklsp / 11.8f;
}

void ovr_sed(const Hru& hru, HruDay& day, const Surroundings& around) {
    const Basin& basin = around.basin;
    const float minutes = real(around.options.idt);
    const float erodibility =
        basin.rill_mult * 11.02f * hru.usle_k * basin.c_factor * ground_cover_factor(hru, around.databases);
    const float pervious = 1 - around.databases.urban_lands(hru.urblu).fimp;

    for (int k = 1; k <= day.steps.size(); ++k) {
        HruStep& step = day.steps(k);
        const float detached = splash_erosion(hru, basin, hru.rainsub(k), step.hhqday, minutes) +
                               rill_erosion(hru, basin, erodibility, step.hhqday, minutes);
        step.hhsedy = zero_below(around.subbasin.dratio * pervious * detached, 1e-10f);
    }
}

}  // namespace morvandel
