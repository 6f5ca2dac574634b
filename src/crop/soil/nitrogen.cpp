#include "crop/soil/nitrogen.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// kg/ha
struct AmmoniumLoss {
    float nitrified = 0;
    float volatilised = 0;
};

/// How freely ammonia escapes from `depth` mm: 1 at the surface.
float exposure(float depth) {
    constexpr SCurve shelter{4.706f, 0.0305f};
    return 1 - shelter(depth);
}

/// Nitrification and volatilisation compete for the ammonium of a layer whose middle lies `depth` mm down.
AmmoniumLoss ammonium_loss(SoilLayer& layer, float depth) {
    constexpr float cation_exchange_factor = 0.15f;
    const float warmth = 0.41f * (layer.sol_tmp - 5) / 10;
    if (warmth < 0.001f) return {};

    // A layer holding a quarter of its field capacity or more is moist enough, also one that has no capacity.
    const float water = layer.sol_wpmm + layer.sol_st;
    const float moist_enough = layer.sol_wpmm + 0.25f * layer.sol_fc;
    const float moisture = water >= moist_enough ? 1 : (water - layer.sol_wpmm) / (moist_enough - layer.sol_wpmm);

    const float nitrification = warmth * moisture;
    const float volatilisation = warmth * layer.exposure.of(depth, exposure) * cation_exchange_factor;
    const float not_nitrified = std::exp(-nitrification);
    const float not_volatilised = std::exp(-volatilisation);
    const float both_shares = (1 - not_nitrified) + (1 - not_volatilised);
    if (both_shares <= negligible) return {};

    const float lost = layer.sol_nh3 * (1 - std::exp(-nitrification - volatilisation));
    const float volatilised = (1 - not_volatilised) * lost / both_shares;
    return {std::max(lost - volatilised, 0.0f), volatilised};
}

/// Nitrate, kg/ha per mm, in the `water` mm that leave a layer. Anions keep to the open part of the pores.
float mobile_concentration(const SoilLayer& layer, float water, float anion_excl) {
    const float flushed = 1 - std::exp(-water / ((1 - anion_excl) * layer.sol_ul));
    return std::max(layer.sol_no3 * flushed / water, 0.0f);
}

/// Takes the nitrate that the day's flows carry out of layer `j`; returns what percolates.
float leach_layer(Hru& hru, int j, float qtile, const Basin& basin) {
    SoilLayer& layer = hru.layers(j);
    const float runoff = j == 1 ? hru.surfq : 0;
    const float tile_flow = j == hru.ldrain ? qtile : 0;
    const float water = layer.sol_prk + layer.flat + runoff + tile_flow;
    if (water <= 0) return 0;

    const float mobile = mobile_concentration(layer, water + 1e-10f, hru.anion_excl);
    const float diluted = basin.nperco * mobile;
    if (j == 1) hru.surqno3 = draw(layer.sol_no3, diluted * runoff);
    if (j == hru.ldrain) hru.tileno3 = draw(layer.sol_no3, diluted * tile_flow);
    hru.latno3 += draw(layer.sol_no3, layer.flat * (j == 1 ? diluted : mobile));
    return draw(layer.sol_no3, layer.sol_prk * mobile);
}

/// The share of the nitrate in lateral flow that survives `distance` m to the stream.
float share_reaching_stream(float distance) {
    return 1 - std::clamp((2.18f * distance - 8.63f) / 100, 0.0f, 1.0f);
}

}  // namespace

void nitvol(Hru& hru, const Surroundings& around) {
    AmmoniumLoss total;
    for (int j = 1; j <= hru.layers.size(); ++j) {
        SoilLayer& layer = hru.layers(j);
        if (layer.sol_nh3 <= 0 || hru.is_active_biozone(j)) continue;
        const AmmoniumLoss loss = ammonium_loss(layer, hru.middle_of(j));
        if (loss.nitrified == 0 && loss.volatilised == 0) continue;

        layer.sol_nh3 = std::max(layer.sol_nh3 - loss.nitrified - loss.volatilised, negligible);
        layer.sol_no3 += loss.nitrified;
        total.nitrified += loss.nitrified;
        total.volatilised += loss.volatilised;
    }
    if (!around.calendar.reporting) return;
    around.watershed.wshd_nitn += total.nitrified * hru.hru_dafr;
    around.watershed.wshd_voln += total.volatilised * hru.hru_dafr;
}

void nrain(Hru& hru, HruDay& day, const Surroundings& around) {
    const Subbasin& subbasin = around.subbasin;
    SoilLayer& top = hru.layers(1);
    day.no3pcp = kg_ha_per_mm_mg_l * subbasin.rcn_sub * day.precipday;
    top.sol_no3 += day.no3pcp + subbasin.drydep_no3 / days_per_year;
    top.sol_nh3 += kg_ha_per_mm_mg_l * subbasin.rammo_sub * day.precipday + subbasin.drydep_nh4 / days_per_year;
    if (around.calendar.reporting) around.watershed.wshd_raino3 += day.no3pcp * hru.hru_dafr;
}

void nlch(Hru& hru, const HruDay& day, const Basin& basin) {
    hru.surqno3 = 0;
    hru.tileno3 = 0;
    float percolating = 0;
    for (int j = 1; j <= hru.layers.size(); ++j) {
        hru.layers(j).sol_no3 = zero_below(hru.layers(j).sol_no3 + percolating);
        percolating = leach_layer(hru, j, day.qtile, basin);
    }
    hru.percn = percolating;
    hru.latno3 *= share_reaching_stream(hru.dis_stream);
}

}  // namespace morvandel
