#include "crop/soil/phosphorus.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// Mineral phosphorus that moves between the pools, kg/ha; negative when it moves back.
struct Exchange {
    float to_active = 0;  ///< from solution
    float to_stable = 0;  ///< from the active pool
};

/// Carries out in each layer the exchange that `model` finds for it.
template <class Model>
void exchange_in_layers(Hru& hru, HruDay& day, const Surroundings& around, Model model) {
    Exchange total;
    for (SoilLayer& layer : hru.layers) {
        const Exchange moved = model(layer);
        layer.sol_stap = std::max(layer.sol_stap + moved.to_stable, 0.0f);
        layer.sol_actp = std::max(layer.sol_actp - moved.to_stable + moved.to_active, 0.0f);
        layer.sol_solp = std::max(layer.sol_solp - moved.to_active, 0.0f);
        total.to_active += moved.to_active;
        total.to_stable += moved.to_stable;
    }
    if (!around.calendar.reporting) return;
    day.rmp1tl += total.to_active;
    day.roctl += total.to_stable;
    around.watershed.wshd_pal += total.to_active * hru.hru_dafr;
    around.watershed.wshd_pas += total.to_stable * hru.hru_dafr;
}

/// Soluble over active phosphorus at equilibrium, when the share `psp` of added phosphorus stays soluble.
float soluble_ratio(float psp) {
    return psp / (1 - psp);
}

/// The pools tend to a fixed soluble `ratio`, and to four times as much stable as active phosphorus.
Exchange fixed_exchange(const SoilLayer& layer, float ratio) {
    const float soluble_excess = layer.sol_solp - layer.sol_actp * ratio;
    const float to_active = soluble_excess * (soluble_excess > 0 ? 0.1f : 0.6f);
    const float drift = 0.0006f * (4 * layer.sol_actp - layer.sol_stap);
    const float to_stable = drift < 0 ? drift * 0.1f : drift;
    return {std::min(to_active, layer.sol_solp), std::min(to_stable, layer.sol_actp)};
}

/// Moves a running mean over about `days` days on by one; a mean of 0 has not begun.
float smooth(float& mean, float today, float days) {
    mean = mean > 0 ? ((days - 1) * mean + today) / days : today;
    return mean;
}

/// The share of added phosphorus that stays soluble in a layer with `soluble` mg/kg.
float sorption_coefficient(SoilLayer& layer, float soluble) {
    if (layer.sol_clay <= 0) return 0.4f;
    const float log_clay = layer.log_clay.of(layer.sol_clay, [](float clay) { return std::log(clay); });
    return std::clamp(0.43f + 0.001f * soluble - 0.045f * log_clay - 0.035f * layer.sol_cbn, 0.1f, 0.7f);
}

/// The share of the soluble excess that is sorbed today. It falls with the `days` for which sorption has gone on.
float sorption_rate(float psp, int days) {
    constexpr float slowest = 0.1f;
    constexpr int days_to_slowest = 6;  // whatever the coefficient
    if (days >= days_to_slowest) return slowest;
    const float first_day = 0.918f * std::exp(-4.603f * psp);
    const float slowing = days > 1 ? std::pow(real(days), -0.238f * std::log(first_day) - 1.126f) : 1;
    return std::clamp(first_day * slowing, slowest, 0.5f);
}

/// What a moist layer sorbs today, kg/ha; negative for what it releases.
float sorption(SoilLayer& layer, float psp) {
    const float soluble_excess = layer.sol_solp - layer.sol_actp * soluble_ratio(psp);
    if (soluble_excess >= 0) return sorption_rate(psp, layer.a_days++) * soluble_excess;
    layer.a_days = 0;
    return std::clamp((0.79f - 1.08f * psp) * 0.7482636f, 0.1f, 1.0f) * soluble_excess;
}

/// What becomes stable today in a moist layer with `active` mg/kg, kg/ha. Lime speeds it up.
float stabilisation(SoilLayer& layer, float psp, float active) {
    const float ratio = soluble_ratio(psp);
    const double today = 25.044 * std::pow(static_cast<double>(active * (1 + ratio)), -0.3833);
    const float stable_ratio = smooth(layer.ssp_store, static_cast<float>(std::clamp(today, 0.7, 10.0)), 100);
    const float rate = std::clamp(0.0023f * layer.sol_cal + 0.005f, 0.002f, 0.05f);
    return rate * ((layer.sol_actp * ratio + layer.sol_actp) * stable_ratio - layer.sol_stap);
}

Exchange dynamic_exchange(SoilLayer& layer) {
    constexpr float saturated = 10000;  // mg/kg
    const auto floored_concentration = [&](float& pool) {
        pool = std::max(pool, negligible);
        return pool * mg_per_kg / layer.conv_wt;
    };
    const float soluble = floored_concentration(layer.sol_solp);
    const float active = floored_concentration(layer.sol_actp);
    const float stable = floored_concentration(layer.sol_stap);

    const float psp = smooth(layer.psp_store, sorption_coefficient(layer, soluble), 30);
    const float moisture = std::clamp(layer.sol_st / layer.sol_fc, 0.25f, 1.0f);
    const Exchange moved{moisture * sorption(layer, psp), moisture * stabilisation(layer, psp, active)};
    return soluble + active + stable < saturated ? moved : Exchange{};
}

/// The soluble phosphorus, kg/ha, in `water` mm that leave a layer with the percolation coefficient `pperco`.
float dissolved_in(float water, const SoilLayer& layer, float pperco) {
    return layer.sol_solp * water / (layer.conv_wt / kg_per_ton * pperco);
}

/// Moves soluble phosphorus, but no more than the share `most`, from layer `j` to the next; returns it.
float percolate(SoilProfile& soil, int j, float pperco, float most) {
    SoilLayer& layer = soil.layers(j);
    if (layer.sol_prk == 0) return 0;
    const float leached = std::min(dissolved_in(layer.sol_prk, layer, pperco), most * layer.sol_solp);
    layer.sol_solp -= leached;
    if (soil.layers.has(j + 1)) soil.layers(j + 1).sol_solp += leached;
    return leached;
}

}  // namespace

void pminrl(Hru& hru, HruDay& day, const Surroundings& around) {
    const float ratio = soluble_ratio(around.basin.psp);
    exchange_in_layers(hru, day, around, [ratio](const SoilLayer& layer) { return fixed_exchange(layer, ratio); });
}

void pminrl2(Hru& hru, HruDay& day, const Surroundings& around) {
    exchange_in_layers(hru, day, around, dynamic_exchange);
}

void solp(Hru& hru, HruDay& day, const Surroundings& around) {
    SoilLayer& top = hru.layers(1);
    const float in_runoff = hru.surfq * top.sol_solp / (top.sol_bd * top.sol_z * around.basin.phoskd);
    hru.surqsolp = draw(top.sol_solp, std::max(in_runoff, 0.0f));

    // The bottom layer keeps what it gets, and that is what counts as leached.
    hru.percp = percolate(hru, 1, around.basin.pperco, 0.5f);
    for (int j = 2; j < hru.layers.size(); ++j) {
        SoilLayer& layer = hru.layers(j);
        if (j == hru.i_sep) {
            hru.percp = 0;
            continue;
        }
        hru.percp = percolate(hru, j, layer.pperco_sub, 0.2f);
        if (j == hru.ldrain) day.tilep = draw(layer.sol_solp, dissolved_in(day.qtile, layer, layer.pperco_sub));
    }
    if (around.calendar.reporting) around.watershed.wshd_plch += hru.percp * hru.hru_dafr;
}

}  // namespace morvandel
