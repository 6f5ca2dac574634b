#pragma once

#include "formulas/units.h"
#include "store/basin.h"
#include "store/hru/soil.h"

namespace morvandel {

/// Mass of a layer without its rock, kg/ha. Carbon and the carbon model's humus nitrogen are percentages of this.
inline float fine_soil_mass(const SoilProfile& soil, int layer) {
    const SoilLayer& properties = soil.layers(layer);
    return soil.thickness(layer) / mm_per_m * m2_per_ha * properties.sol_bd * kg_per_ton *
           (1 - properties.sol_rock / 100);
}

/// The carbon model's humus nitrogen of a layer, kg/ha.
inline float humus_nitrogen(const SoilProfile& soil, int layer) {
    return soil.layers(layer).sol_n / 100 * fine_soil_mass(soil, layer);
}

/// Adds `amount` kg/ha to the stable humus nitrogen of a layer: to `sol_orgn`, and under the carbon model to `sol_n`.
inline void add_humus_nitrogen(SoilProfile& soil, int layer, float amount, const Basin& basin) {
    soil.layers(layer).sol_orgn += amount;
    if (!basin.carbon_model()) return;
    const float mass = fine_soil_mass(soil, layer);
    if (mass > 0) soil.layers(layer).sol_n += 100 * amount / mass;
}

}  // namespace morvandel
