#include "crop/soil/carbon.h"

#include <algorithm>
#include <cmath>

#include "crop/soil/humus.h"
#include "crop/soil/nitrogen.h"
#include "formulas/numbers.h"
#include "formulas/units.h"

// Nutrients are reckoned per unit of carbon, not as C:N and C:P ratios, so that an empty pool needs no special case.

namespace morvandel {

namespace {

const Format profile_row("(i4,';',i3,';',i4,';',f11.3,';',f11.3,';',f11.3)");

/// Below this air-filled porosity the microbes run short of oxygen.
constexpr float poorly_aerated = 0.1f;

/// How far a layer's warmth, water and air favour its microbes.
struct Conditions {
    float saturation = 0;   ///< share of the pores that hold water
    float air = 0;          ///< air-filled porosity
    float temperature = 0;  ///< factor from 0 to 1
    float combined = 0;     ///< likewise
};

/// A kind of fresh organic matter, and the pools of a layer that hold it.
struct Litter {
    float SoilLayer::*mass;
    float SoilLayer::*nitrogen;
    float SoilLayer::*phosphorus;
    float carbon_share;  ///< of the mass
    float decay_rate;    ///< under the best conditions, 1/day
    float middling_cn;   ///< the C:N ratio at which its humus is halfway between the richest and the poorest
};

constexpr Litter residue{&SoilLayer::sol_rsd, &SoilLayer::sol_fon, &SoilLayer::sol_fop, 0.43f, 0.05f, 110};
constexpr Litter manure{&SoilLayer::sol_mc, &SoilLayer::sol_mn, &SoilLayer::sol_mp, 1, 0.025f, 55};

/// The humus of a layer in the morning.
struct Humus {
    float soil_mass = 0;   ///< kg/ha
    float carbon = 0;      ///< kg/ha
    float n_per_c = 0;     ///< kg/kg
    float p_per_c = 0;     ///< kg/kg
    float saturation = 0;  ///< its carbon over the most that the clay can protect
};

/// The day's decay of one kind of litter.
struct Decay {
    float share = 0;    ///< of the litter
    float humus_c = 0;  ///< carbon that becomes humus, kg/ha
    float humus_n = 0;  ///< nitrogen in that humus, kg/ha
    float net_n = 0;    ///< nitrogen set free, kg/ha; negative when the microbes take it from the soil
    float net_p = 0;    ///< likewise phosphorus

    void slow_by(float divisor) {
        for (float* part : {&share, &humus_c, &humus_n, &net_n, &net_p}) *part /= divisor;
    }
};

/// Water factor of a layer above its wilting point.
float fwf(const SoilLayer& layer) {
    if (layer.sol_st > layer.sol_fc) return 1;
    const float x = 0.4f + 0.6f * layer.sol_st / layer.sol_fc;
    return square(square(x)) * (1 + 4 * (1 - x));
}

/// Oxygen factor.
float fof(float air, float porosity) {
    constexpr SCurve response{0, 20};
    const float aeration = air > poorly_aerated ? 0.2f + 0.8f * (air - poorly_aerated) / (porosity - poorly_aerated)
                                                : 0.2f * air / poorly_aerated;
    return 0.5f + 0.5f * response(aeration);
}

/// Temperature factor: 1 at 35 deg C, and 0 from 50.
float fcgd(float temperature) {
    return std::max(std::pow(temperature + 5, 2.6666667f) * (50 - temperature) / 280705.78f, 0.0f);
}

Conditions conditions_in(const SoilLayer& layer, float exponent) {
    const float saturation = (layer.sol_st + layer.sol_wpmm) / (layer.sol_ul + layer.sol_wpmm);
    const float air = std::max((1 - saturation) * layer.sol_por, 0.0f);
    const float temperature = fcgd(layer.sol_tmp);
    const float product = temperature * fwf(layer) * fof(air, layer.sol_por);
    return {saturation, air, temperature, std::min(exponent == 1 ? product : std::pow(product, exponent), 1.0f)};
}

/// Denitrifies a layer that is short of air; returns the kg/ha lost.
float ndenit(SoilLayer& layer, const Conditions& conditions, float cdn) {
    if (conditions.temperature <= 0 || conditions.air > poorly_aerated) return 0;
    const float relative_air = conditions.air / 0.04f;
    const float lack_of_air = 1 / (1 + square(relative_air) * cube(relative_air));
    return denitrify(layer, cdn * conditions.temperature * lack_of_air);
}

/// The factor by which tillage speeds up the decay of humus. Its effect fades, the faster the wetter the soil is.
float ftilf(SoilLayer& layer, float saturation) {
    layer.tillagef = std::max(layer.tillagef * (1 - 0.02f * saturation), 0.0f);
    return 1 + layer.tillagef;
}

/// The most carbon that clay can protect, per cent of the soil's mass.
float fcx(float clay) {
    return 0.0375f * clay + 2.11f;
}

/// The share of decayed carbon that becomes humus: more in clay, and none once the soil is saturated with carbon.
float fhc(SoilLayer& layer, const Humus& humus) {
    if (humus.saturation > 1) return 0;
    const auto by_clay = [](float clay) { return 0.09f + 0.09f * (1 - std::exp(-5.5f * clay / 100)); };
    return layer.humification.of(layer.sol_clay, by_clay) * (1 - square(cube(humus.saturation)));
}

/// The C:N ratio of new humus: from 8.5 up to 14 where both the litter and the soil (`nitrate` in kg/kg) are poor.
float fcnnew(const Litter& litter, float n_per_c, float nitrate) {
    const float poor_litter = 1 / (1 + cube(litter.middling_cn * n_per_c));
    const float poor_soil = 0.5f + 0.5f / (cube(nitrate / 8e-6f) + 1);
    return 8.5f + 5.5f * poor_litter * poor_soil;
}

/// The nutrient that decaying `carbon` sets free, at `surplus` a unit. If that is negative and the soil has less than
/// it takes, `carbon` is cut to what the `available` nutrient allows.
float fnetmin(float& carbon, float surplus, float available) {
    const float net = carbon * surplus;
    if (net >= 0 || available > -net) return net;
    carbon = -available / surplus;
    return -available;
}

/// The decay of a `litter` of which the share `humified` becomes humus.
Decay litter_decay(const SoilLayer& layer, const Litter& litter, const Humus& humus, float humified, float activity) {
    if (layer.*litter.mass <= 1e-5f) return {};
    const float carbon = litter.carbon_share * layer.*litter.mass;
    const float n_per_c = layer.*litter.nitrogen / carbon;
    const float p_per_c = layer.*litter.phosphorus / carbon;
    const float new_cn = fcnnew(litter, n_per_c, layer.sol_no3 / humus.soil_mass);
    const float n_surplus = n_per_c - humified / new_cn;

    float decayed = activity * litter.decay_rate * carbon;
    float net_n = fnetmin(decayed, n_surplus, layer.sol_no3 + layer.sol_nh3);
    const float allowed_by_n = decayed;
    const float net_p = fnetmin(decayed, p_per_c - humified * humus.p_per_c, layer.sol_solp);
    if (decayed < allowed_by_n) net_n = decayed * n_surplus;
    return {decayed / carbon, decayed * humified, decayed * humified / new_cn, net_n, net_p};
}

/// Slows both decays so that together they take no more of a nutrient than is `available`.
void ration(Decay& first, Decay& second, float Decay::*net, float available) {
    const float demand = -(first.*net + second.*net);
    if (available <= 0 || demand <= available) return;
    first.slow_by(demand / available);
    second.slow_by(demand / available);
}

void use_up(SoilLayer& layer, const Litter& litter, float share) {
    const float left = std::max(1 - share, 0.0f);
    layer.*litter.mass = std::max(layer.*litter.mass * left, 1e-10f);
    layer.*litter.nitrogen = std::max(layer.*litter.nitrogen * left, 1e-11f);
    layer.*litter.phosphorus = std::max(layer.*litter.phosphorus * left, 1e-12f);
}

/// Nitrogen is set free as ammonium. Microbes that need some take ammonium first, and then nitrate.
void mineralise_nitrogen(SoilLayer& layer, float net) {
    layer.sol_nh3 += net;
    layer.sol_no3 = std::max(layer.sol_no3 + std::min(layer.sol_nh3, 0.0f), 1e-12f);
    layer.sol_nh3 = std::max(layer.sol_nh3, 0.0f);
}

/// The humus gains what the litter leaves, and the nutrients of its `decayed` carbon become mineral.
void renew_humus(SoilLayer& layer, Humus& humus, float new_carbon, float new_nitrogen, float decayed) {
    humus.carbon += new_carbon - decayed;
    layer.sol_cbn = 100 * humus.carbon / humus.soil_mass;

    // Only the change is converted, or the rounding of the whole stock would swamp it.
    layer.sol_n += 100 * (new_nitrogen - decayed * humus.n_per_c) / humus.soil_mass;
    layer.sol_orgn = layer.sol_n / 100 * humus.soil_mass;
    layer.sol_nh3 += decayed * humus.n_per_c;

    layer.sol_orgp += (new_carbon - decayed) * humus.p_per_c;
    layer.sol_solp += decayed * humus.p_per_c;
}

/// Decomposes the humus, residue and manure of a layer.
void decompose(Hru& hru, SoilLayer& layer, Humus& humus, const Conditions& conditions, const Surroundings& around) {
    constexpr float manure_humification = 1.6f;  // over that of residue
    humus.n_per_c = layer.sol_n / layer.sol_cbn;
    humus.p_per_c = layer.sol_orgp / humus.carbon;
    humus.saturation = layer.sol_cbn / fcx(layer.sol_clay);
    const float humus_rate =
        ftilf(layer, conditions.saturation) * (hru.cfdec / days_per_year) * std::sqrt(humus.saturation);
    const float humus_decayed = humus_rate * conditions.combined * humus.carbon;

    const float humified = fhc(layer, humus);
    Decay of_residue = litter_decay(layer, residue, humus, humified * hru.cfh, conditions.combined);
    Decay of_manure = litter_decay(layer, manure, humus, humified * manure_humification, conditions.combined);
    ration(of_residue, of_manure, &Decay::net_n, layer.sol_no3 + layer.sol_nh3);
    ration(of_residue, of_manure, &Decay::net_p, layer.sol_solp);
    const float net_n = of_residue.net_n + of_manure.net_n;
    const float net_p = of_residue.net_p + of_manure.net_p;

    use_up(layer, residue, of_residue.share);
    use_up(layer, manure, of_manure.share);
    mineralise_nitrogen(layer, net_n);
    layer.sol_solp += net_p;
    renew_humus(layer, humus, of_residue.humus_c + of_manure.humus_c, of_residue.humus_n + of_manure.humus_n,
                humus_decayed);

    if (!around.calendar.reporting) return;
    around.watershed.wshd_rmn += net_n * hru.hru_dafr;
    around.watershed.wshd_rmp += net_p * hru.hru_dafr;
}

/// The day of layer `j`; returns the carbon in its humus, kg/ha.
float turn_over(Hru& hru, int j, HruDay& day, const Surroundings& around) {
    SoilLayer& layer = hru.layers(j);
    Humus humus;
    humus.soil_mass = fine_soil_mass(hru, j);
    humus.carbon = layer.sol_cbn / 100 * humus.soil_mass;

    // The thin top layer shares the warmth and water of the one below.
    const SoilLayer& reference = j == 1 ? hru.second_layer() : layer;
    if (layer.sol_cbn <= 0 || humus.carbon <= 0 || reference.sol_tmp <= 0 || reference.sol_st <= 0) return humus.carbon;
    const Conditions conditions = conditions_in(reference, hru.cf);

    const float denitrified = ndenit(layer, conditions, around.basin.cdn);
    day.wdntl += denitrified;
    if (around.calendar.reporting) around.watershed.wshd_dnit += denitrified * hru.hru_dafr;

    decompose(hru, layer, humus, conditions, around);
    return humus.carbon;
}

}  // namespace

void carbon(Hru& hru, HruDay& day, const Surroundings& around, OutputFile& profile) {
    hru.cmup_kgh = 0;
    hru.cmtot_kgh = 0;
    if (hru.layers(1).sol_cbn == 0) return;

    float all_residue = 0;
    float all_manure = 0;
    for (int j = 1; j <= hru.layers.size(); ++j) {
        hru.cmtot_kgh += turn_over(hru, j, day, around);
        if (j == 1) hru.cmup_kgh = hru.cmtot_kgh;
        all_residue += hru.layers(j).sol_rsd;
        all_manure += hru.layers(j).sol_mc;
    }
    const Calendar& today = around.calendar;
    profile.write(profile_row, today.iyr, today.iida, hru.number, hru.cmtot_kgh, all_residue, all_manure);
}

}  // namespace morvandel
