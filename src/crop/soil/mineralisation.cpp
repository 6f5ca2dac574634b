#include <algorithm>
#include <cmath>

#include "crop/soil/nitrogen.h"
#include "formulas/numbers.h"

namespace morvandel {

namespace {

/// Residue decays only in this many layers from the top.
constexpr int layers_with_decay = 2;

/// How far a layer's warmth and water favour its microbes; each from 0 to 1.
struct Activity {
    float water = 0;
    float temperature = 0;
    float combined = 0;
};

/// What the day has moved in all layers, kg/ha.
struct Turnover {
    float to_stable_n = 0;
    float humus_n = 0;
    float humus_p = 0;
    float residue_n = 0;
    float residue_p = 0;
    float denitrified = 0;
};

Activity microbial_activity(SoilLayer& layer) {
    constexpr SCurve response_to_warmth{9.93f, 0.312f};
    if (layer.sol_st < 0) layer.sol_st = 1e-7f;
    const float water = std::min(0.1f + 0.9f * std::sqrt(layer.sol_st / layer.sol_fc), 1.0f);
    const float temperature = 0.9f * response_to_warmth(layer.sol_tmp) + 0.1f;
    return {water, temperature, std::sqrt(temperature * water)};
}

/// The humus drifts towards the active share `nactfr`.
void exchange_humus(SoilLayer& layer, Turnover& turnover) {
    const float drift = 1e-5f * (layer.sol_aorgn * (1 / nactfr - 1) - layer.sol_orgn);
    const float to_stable = drift > 0 ? std::min(drift, layer.sol_aorgn) : std::max(drift, -layer.sol_orgn);
    layer.sol_orgn = std::max(layer.sol_orgn + to_stable, negligible);
    layer.sol_aorgn = std::max(layer.sol_aorgn - to_stable, negligible);
    turnover.to_stable_n += to_stable;
}

/// Active humus releases the share `rate` of its nitrogen, and phosphorus in proportion.
void mineralise_humus(SoilLayer& layer, float rate, Turnover& turnover) {
    const float nitrogen = std::min(rate * layer.sol_aorgn, layer.sol_aorgn);
    const float phosphorus =
        std::min(1.4f * nitrogen * layer.sol_orgp / (layer.sol_orgn + layer.sol_aorgn), layer.sol_orgp);
    layer.sol_aorgn = std::max(layer.sol_aorgn - nitrogen, negligible);
    layer.sol_no3 += nitrogen;
    layer.sol_orgp -= phosphorus;
    layer.sol_solp += phosphorus;
    turnover.humus_n += nitrogen;
    turnover.humus_p += phosphorus;
}

/// Decay halves with each step of `ample` by which the ratio of carbon to a nutrient exceeds `ample`, up to `poorest`.
float nutrient_limit(float carbon, float nutrient, float ample, float poorest) {
    if (nutrient <= 1e-4f) return 1;
    const float ratio = std::min(carbon / nutrient, poorest);
    return ratio <= ample ? 1 : std::exp(-0.693f * (ratio - ample) / ample);
}

/// The share of a layer's residue that decays today.
float residue_decay_rate(const SoilLayer& layer, int crop, const Activity& activity, const Surroundings& around) {
    float rate = 0.05f;
    if (crop > 0) {
        const float carbon = 0.58f * layer.sol_rsd;
        const float by_nitrogen = nutrient_limit(carbon, layer.sol_no3 + layer.sol_fon, 25, 500);
        const float by_phosphorus = nutrient_limit(carbon, layer.sol_solp + layer.sol_fop, 200, 5000);
        rate = around.databases.crops(crop).rsdco_pl * std::min(by_nitrogen, by_phosphorus) * activity.combined;
    }
    return std::min(std::max(rate, around.basin.decr_min), 1.0f);
}

/// Four fifths of the nutrients in decayed residue become mineral, and the rest humus.
void decay_residue(SoilLayer& layer, float rate, Turnover& turnover) {
    layer.sol_rsd = std::max(layer.sol_rsd, negligible) * (1 - rate);

    const float nitrogen = rate * layer.sol_fon;
    layer.sol_fon = std::max(layer.sol_fon, negligible) - nitrogen;
    layer.sol_no3 += 0.8f * nitrogen;
    layer.sol_aorgn += 0.2f * nitrogen;
    turnover.residue_n += nitrogen;

    layer.sol_fop = std::max(layer.sol_fop, negligible);
    const float phosphorus = rate * layer.sol_fop;
    layer.sol_fop -= phosphorus;
    layer.sol_solp += 0.8f * phosphorus;
    layer.sol_orgp += 0.2f * phosphorus;
    turnover.residue_p += phosphorus;
}

void add_to_sums(const Turnover& turnover, float hru_dafr, NutrientDay& day, NutrientTotals& totals) {
    const auto add = [&](float amount, float& of_day, float& of_watershed) {
        of_day += amount;
        of_watershed += amount * hru_dafr;
    };
    add(turnover.to_stable_n, day.rwntl, totals.wshd_rwn);
    add(turnover.humus_n, day.hmntl, totals.wshd_hmn);
    add(turnover.humus_p, day.hmptl, totals.wshd_hmp);
    add(turnover.residue_n, day.rmn2tl, totals.wshd_rmn);
    add(turnover.residue_p, day.rmptl, totals.wshd_rmp);
    add(turnover.denitrified, day.wdntl, totals.wshd_dnit);
}

}  // namespace

float denitrify(SoilLayer& layer, float rate) {
    const float lost = layer.sol_no3 * (1 - std::exp(-rate * layer.sol_cbn));
    layer.sol_no3 -= lost;
    return lost;
}

void nminrl(Hru& hru, HruDay& day, const Surroundings& around) {
    const Basin& basin = around.basin;
    Turnover turnover;
    Activity activity;
    for (int j = 1; j <= hru.layers.size(); ++j) {
        // The thin top layer shares the warmth and water of the one below.
        SoilLayer& layer = hru.layers(j);
        SoilLayer& reference = j == 1 ? hru.second_layer() : layer;
        if (reference.sol_tmp <= 0) continue;
        if (j != 2) activity = microbial_activity(reference);

        exchange_humus(layer, turnover);
        mineralise_humus(layer, basin.cmn * activity.combined, turnover);
        if (j <= layers_with_decay) {
            decay_residue(layer, residue_decay_rate(layer, hru.idplt, activity, around), turnover);
        }
        if (activity.water >= basin.sdnco && !hru.is_active_biozone(j)) {
            turnover.denitrified += denitrify(layer, basin.cdn * activity.temperature);
        }
    }
    if (around.calendar.reporting) add_to_sums(turnover, hru.hru_dafr, day, around.watershed);
}

}  // namespace morvandel
