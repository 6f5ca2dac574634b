/*
 * Turns the soil's concentrations into the kg/ha pools from which the run starts, estimating those
 * that were not given. `soil_chem` completes the carbon first, because the carbon totals, the
 * pesticide sorption and the organic nitrogen are derived from it. Each layer then gets its
 * nitrogen before its phosphorus, and the finished pools are added to the watershed's initial
 * stores by the HRU's share of the area.
 */
#include "input/initial_state/soil_chemistry.h"

#include <algorithm>
#include <cmath>

#include "crop/soil/humus.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// kg/ha in a layer for each mg/kg.
float kg_per_ppm(const SoilProfile& soil, int layer) {
    // A bulk density of 1.5 and a thickness of 200 mm give 3 kg/ha for each mg/kg.
    return soil.layers(layer).sol_bd * soil.thickness(layer) / 100;
}

/// Where the subsoil was not sampled, its carbon dwindles with depth.
void fill_subsoil_carbon(SoilProfile& soil) {
    constexpr int subsoil = 3;
    // The third layer decides: if it has carbon, deeper layers without any stay at 0.
    if (!soil.layers.has(subsoil) || soil.layers(subsoil).sol_cbn > 0) return;
    for (int number = subsoil; number <= soil.layers.size(); ++number) {
        SoilLayer& layer = soil.layers(number);
        if (layer.sol_cbn != 0) continue;
        // The decline builds on the layer above, which may itself be an estimate. With layer 3
        // starting at 300 mm and 2% carbon above it, a `sol_z` of 800 gives 1.21%, and the next
        // layer, at 1300, gives 0.45%.
        layer.sol_cbn = soil.layers(number - 1).sol_cbn * std::exp(-0.001f * (layer.sol_z - soil.top_of(subsoil)));
        layer.sol_n = layer.sol_cbn / humus_carbon_per_nitrogen;
    }
}

void sum_carbon(SoilProfile& soil) {
    for (int number = 1; number <= soil.layers.size(); ++number) {
        const SoilLayer& layer = soil.layers(number);
        const float carbon = layer.sol_cbn / 100 * fine_soil_mass(soil, number);
        if (number == 1) soil.cmup_kgh = carbon;
        soil.cmtot_kgh += carbon;
    }
}

/// Every layer starts with the concentration that the chemical file gave.
void spread_pesticide(HruPesticide& pesticide, const Pesticide& properties, const SoilProfile& soil) {
    pesticide.layers.resize(soil.layers.size());
    // Kept apart because the loop overwrites layer 1, where the concentration was stored, with
    // kg/ha.
    const float concentration = pesticide.layers(1).sol_pst;
    for (int layer = 1; layer <= soil.layers.size(); ++layer) {
        pesticide.layers(layer) = {.sol_pst = concentration * kg_per_ppm(soil, layer),
                                   .sol_kp = properties.skoc * soil.layers(layer).sol_cbn / 100};
    }
}

void start_residue(SoilProfile& soil) {
    SoilLayer& top = soil.layers(1);
    // 1000 kg/ha of residue gives 1 kg/ha in `sol_fop` and 5.5 in `sol_fon`.
    top.sol_fop = 0.001f * top.sol_rsd;
    top.sol_fon = 0.0055f * top.sol_rsd;
    soil.sol_cov = top.sol_rsd;
}

// Up to this limit a value counts as missing, and the callers put an estimate in its place.
bool given(float concentration) {
    return concentration > 0.0001f;
}

void start_nitrogen(SoilLayer& layer, float weight) {
    // The estimate is in mg/kg like a given value, 2.6 at a depth of 1000 mm, so both are weighted
    // below.
    if (layer.sol_no3 <= 0) layer.sol_no3 = 7 * std::exp(-layer.sol_z / 1000);
    layer.sol_no3 *= weight;
    // Carbon is in percent, and 1% is 10000 mg/kg.
    if (!given(layer.sol_orgn)) layer.sol_orgn = 10000 * layer.sol_cbn / humus_carbon_per_nitrogen;
    const float humus = layer.sol_orgn * weight;
    layer.sol_aorgn = nactfr * humus;
    layer.sol_orgn = (1 - nactfr) * humus;
}

/// The pools that are in balance with the soluble one in a soil of this clay and carbon.
void balance_by_soil(SoilLayer& layer) {
    const auto concentration = [&](float pool) { return pool / layer.conv_wt * mg_per_kg; };
    const float soluble = concentration(layer.sol_solp);
    float psp = 0.4f;
    // Without clay the logarithm has no finite value, so the share stays at 0.4.
    if (layer.sol_clay > 0) {
        psp = 0.001f * soluble - 0.045f * std::log(layer.sol_clay) - 0.035f * layer.sol_cbn + 0.43f;
        psp = std::clamp(psp, 0.05f, 0.9f);
    }
    // Makes the soluble pool the share `psp` of the two together: at 0.4, 10 kg/ha soluble goes
    // with 15 active. The clamp above keeps the divisor from 0.
    layer.sol_actp = (1 - psp) * layer.sol_solp / psp;
    // The ratio falls as phosphorus rises: 100 mg/kg in the two pools gives about 4.3, while 25
    // would give 7.3 and is held at 7.
    const float stable_ratio = 25.044f * std::pow(concentration(layer.sol_actp) + soluble, -0.3833f);
    layer.sol_stap = std::clamp(stable_ratio, 1.0f, 7.0f) * (layer.sol_actp + layer.sol_solp);
}

void start_phosphorus(SoilLayer& layer, float weight, const Basin& basin) {
    // The estimate takes no weight, since `start_nitrogen` has already turned `sol_orgn` into
    // kg/ha.
    layer.sol_orgp = given(layer.sol_orgp) ? layer.sol_orgp * weight : 0.125f * layer.sol_orgn;
    layer.sol_solp = (given(layer.sol_solp) ? layer.sol_solp : 5) * weight;
    if (basin.fixed_p_sorption()) {
        layer.sol_actp = layer.sol_solp * (1 - basin.psp) / basin.psp;
        layer.sol_stap = 4 * layer.sol_actp;
    } else {
        balance_by_soil(layer);
    }
}

/// Counts the pools as the end of the run counts them.
void add_to_watershed(const Hru& hru, const Basin& basin, Watershed& watershed) {
    float nitrate = 0;
    float organic_n = 0;
    float mineral_p = 0;
    float organic_p = 0;
    for (const SoilLayer& layer : hru.layers) {
        nitrate += layer.sol_no3;
        // The carbon model has no active humus pool, so its `sol_mn` is counted instead.
        organic_n += layer.sol_fon + layer.sol_orgn + (basin.carbon_model() ? layer.sol_mn : layer.sol_aorgn);
        mineral_p += layer.sol_actp + layer.sol_solp + layer.sol_stap;
        organic_p += layer.sol_orgp + layer.sol_fop;
    }
    const float share = hru.hru_km / watershed.da_km;
    watershed.basno3i += share * nitrate;
    watershed.basorgni += share * organic_n;
    watershed.basminpi += share * mineral_p;
    watershed.basorgpi += share * organic_p;
}

}  // namespace

void soil_chem(Hru& hru, const Basin& basin, const Database<Pesticide>& pesticides, Watershed& watershed) {
    fill_subsoil_carbon(hru);
    sum_carbon(hru);
    if (hru.hrupest) hru.pesticides.resize(watershed.pesticides.size());
    for (int number = 1; number <= hru.pesticides.size(); ++number) {
        spread_pesticide(hru.pesticides(number), pesticides(watershed.pesticides(number).npno), hru);
    }
    start_residue(hru);
    for (int number = 1; number <= hru.layers.size(); ++number) {
        SoilLayer& layer = hru.layers(number);
        const float weight = kg_per_ppm(hru, number);
        // Set before the phosphorus, because `balance_by_soil` divides by it to get back to mg/kg.
        layer.conv_wt = mg_per_kg * weight;
        start_nitrogen(layer, weight);
        // Comes before the carbon model replaces `sol_orgn`, so an estimated `sol_orgp` rests on
        // the value from `start_nitrogen`.
        start_phosphorus(layer, weight, basin);
        // The carbon model's humus is a share of the soil without its rock, and it has no active pool.
        if (basin.carbon_model()) layer.sol_orgn = humus_nitrogen(hru, number);
    }
    add_to_watershed(hru, basin, watershed);
}

}  // namespace morvandel
