/*
 * Computes how fast algae, nutrients, oxygen demand and oxygen change in a stream, without
 * changing the water itself. A `Kinetics` is built first, from the reach's rates and the water
 * temperature. `conditions_in` then combines it with light, depth and concentrations to give
 * growth, sinking and nitrification, and the rate functions turn these into changes per unit of
 * time. The caller chooses the length of the step and applies the changes.
 */
#include "routing/quality/kinetics.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/physics.h"

namespace morvandel {

namespace {

/// How far light lets algae grow, averaged over the depth. They shade themselves.
float light_factor(float algae, float depth, const Sunlight& light, const AlgaeParameters& parameters) {
    const float chlorophyll = parameters.ai0 * algae;
    float extinction = parameters.lambda0;
    // Without algae the water's own extinction is left alone, and the power is not taken of a zero
    // or negative number.
    if (chlorophyll > negligible) {
        extinction += parameters.lambda1 * chlorophyll + parameters.lambda2 * std::pow(chlorophyll, 0.66667f);
    }
    const float optical_depth = extinction * depth;
    const float at_bed = light.intensity * std::exp(-optical_depth);
    return light.duration * std::log((parameters.k_l + light.intensity) / (parameters.k_l + at_bed)) / optical_depth;
}

/// How far nitrogen and phosphorus let them grow.
float nutrient_factor(const StreamConcentrations& water, const AlgaeParameters& parameters) {
    const float mineral_n = water.ammonian + water.nitraten;
    // A half-saturation curve: when mineral nitrogen equals `k_n` the factor is 0.5. Phosphorus
    // works likewise with `k_p`.
    const float nitrogen = mineral_n / (mineral_n + parameters.k_n);
    const float phosphorus = water.disolvp / (water.disolvp + parameters.k_p);
    // With factors of 0.5 and 0.25 the product gives 0.125, the scarcer nutrient 0.25 and the
    // harmonic mean 2 / (2 + 4) = 0.33. The last one tests both factors first because it divides
    // by them.
    switch (parameters.igropt) {
        case AlgalGrowthLimit::product: return nitrogen * phosphorus;
        case AlgalGrowthLimit::scarcer_nutrient: return std::min(nitrogen, phosphorus);
        case AlgalGrowthLimit::harmonic_mean:
            return nitrogen > negligible && phosphorus > negligible ? 2 / (1 / nitrogen + 1 / phosphorus) : 0;
    }
    return 0;
}

/// The share of their nitrogen that algae take as ammonium.
float ammonium_share(const StreamConcentrations& water, float preference) {
    // With a preference of 0.5 and equal concentrations the share is one half. `negligible` keeps
    // the divisor above 0 when both forms are absent, and the share is then 0.
    return preference * water.ammonian / ((1 - preference) * water.nitraten + preference * water.ammonian + negligible);
}

/// A flux through the bed, mg/m2, as a change of concentration, mg/L.
float from_bed(float flux, const StreamConditions& conditions) {
    // Spreading 100 mg/m2 through 2 m of water gives 50 mg/m3, which is 0.05 mg/L.
    return flux / (1000 * conditions.depth);
}

// Both the nitrogen balance and the oxygen balance call this, so the oxygen used matches the
// ammonium that is lost.
float ammonium_oxidised(const StreamConcentrations& water, const StreamConditions& conditions,
                        const Kinetics& kinetics) {
    return kinetics.bc1 * conditions.nitrification * water.ammonian;
}

float nitrite_oxidised(const StreamConcentrations& water, const StreamConditions& conditions,
                       const Kinetics& kinetics) {
    return kinetics.bc2 * conditions.nitrification * water.nitriten;
}

}  // namespace

// The rates are copied into the base and corrected there, so those of the caller stay as they are
// at 20 degrees. `algae` is a reference, so the parameters must outlive this object.
Kinetics::Kinetics(const StreamRates& at_20_degrees, const AlgaeParameters& parameters, float water_temperature)
    : StreamRates(at_20_degrees),
      algae(parameters),
      temperature(above_freezing(water_temperature)),
      soxy(water_temperature > 0 ? zero_below(oxygen_saturation(water_temperature)) : 14.578534f),
      mumax(parameters.mumax),
      rhoq(parameters.rhoq) {
    // Gets one factor for a rate of 1 and applies it in place to a whole group. A rate must stand
    // in one group only, or it would be corrected twice.
    const auto correct = [&](float per_degree, std::initializer_list<float*> rates) {
        const float factor = theta(1, per_degree, temperature);
        for (float* rate : rates) *rate *= factor;
    };
    correct(1.047f, {&mumax, &rhoq, &rk1, &bc2, &bc3, &bc4});  // growth and decay
    correct(1.024f, {&rs1, &rs4, &rs5, &rk2, &rk3});           // settling and reaeration
    correct(1.074f, {&rs2, &rs3});                             // release from the bed
    correct(1.060f, {&rk4});                                   // oxygen demand of the bed
    correct(1.083f, {&bc1});                                   // oxidation of ammonium
}

StreamConditions conditions_in(const StreamConcentrations& water, float depth, const Sunlight& light,
                               const Kinetics& kinetics) {
    const float nutrients = nutrient_factor(water, kinetics.algae);
    // Without nutrients or light the growth is 0 and the light integral is skipped; respiration
    // and sinking go on regardless.
    const bool can_grow = nutrients != 0 && light.intensity > 0;
    const float limit = can_grow ? light_factor(water.algae, depth, light, kinetics.algae) * nutrients : 0;
    // Sinking divides by the depth, which must be above 0. Nitrification stops without oxygen and
    // nears its full rate as oxygen rises: 2 mg/L allows 1 - exp(-1.2), about 0.70.
    return {.depth = depth,
            .growth = kinetics.mumax * limit,
            .sinking = kinetics.rs1 / depth,
            .nitrification = 1 - std::exp(-0.6f * water.rch_dox)};
}

float algae_change(float algae, const StreamConditions& conditions, const Kinetics& kinetics) {
    // Negative when respiration and sinking outweigh growth. It is proportional to the algae, so
    // none arise where there are none.
    return (conditions.growth - kinetics.rhoq - conditions.sinking) * algae;
}

float oxygen_change(const StreamConcentrations& water, const StreamConditions& conditions, const Kinetics& kinetics) {
    const AlgaeParameters& algae = kinetics.algae;
    // Turns negative when the water holds more oxygen than at saturation, so that the surplus
    // escapes.
    const float reaeration = kinetics.rk2 * (kinetics.soxy - water.rch_dox);
    const float from_algae = (algae.ai3 * conditions.growth - algae.ai4 * kinetics.rhoq) * water.algae;
    return reaeration + from_algae - kinetics.rk1 * water.rch_cbod - from_bed(kinetics.rk4, conditions) -
           algae.ai5 * ammonium_oxidised(water, conditions, kinetics) -
           algae.ai6 * nitrite_oxidised(water, conditions, kinetics);
}

StreamConcentrations rates_of_change(const StreamConcentrations& water, const StreamConditions& conditions,
                                     const Kinetics& kinetics) {
    const AlgaeParameters& algae = kinetics.algae;
    const float grown = conditions.growth * water.algae;
    const float respired = kinetics.rhoq * water.algae;
    const float as_ammonium = ammonium_share(water, algae.p_n);
    const float hydrolysed = kinetics.bc3 * water.organicn;
    const float to_nitrite = ammonium_oxidised(water, conditions, kinetics);
    const float to_nitrate = nitrite_oxidised(water, conditions, kinetics);
    const float mineralised = kinetics.bc4 * water.organicp;
    // What one form loses to another appears in both with opposite signs, so a transfer changed in
    // one place must be changed in the other. Settling by `rk3` lowers the oxygen demand without
    // using oxygen, which is why `oxygen_change` has `rk1` alone. Chlorophyll gets no rate here,
    // as it is derived from the algae.
    return {
        .algae = algae_change(water.algae, conditions, kinetics),
        .organicn = algae.ai1 * respired - hydrolysed - kinetics.rs4 * water.organicn,
        .ammonian = hydrolysed - to_nitrite + from_bed(kinetics.rs3, conditions) - as_ammonium * algae.ai1 * grown,
        .nitriten = to_nitrite - to_nitrate,
        .nitraten = to_nitrate - (1 - as_ammonium) * algae.ai1 * grown,
        .organicp = algae.ai2 * respired - mineralised - kinetics.rs5 * water.organicp,
        .disolvp = mineralised + from_bed(kinetics.rs2, conditions) - algae.ai2 * grown,
        .rch_cbod = -(kinetics.rk1 + kinetics.rk3) * water.rch_cbod,
        .rch_dox = oxygen_change(water, conditions, kinetics),
    };
}

}  // namespace morvandel
