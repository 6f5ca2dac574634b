#include "land/surface/runoff.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "formulas/curve_number.h"
#include "formulas/numbers.h"

namespace morvandel {

namespace {

constexpr float least_retention = 3;  // mm

/// Retention, mm, falls along an S-curve from its maximum in dry soil to almost nothing at saturation.
float soil_water_retention(const Hru& hru) {
    const float divisor = hru.sol_sw + expo(hru.wrt.c1 - hru.wrt.c2 * hru.sol_sw);
    return divisor > 0.001f ? hru.smx * (1 - hru.sol_sw / divisor) : 0;
}

float unfrozen_retention(const Hru& hru, RetentionMethod method) {
    if (method == RetentionMethod::plant_et) return std::max(least_retention, hru.sci);
    return (method >= RetentionMethod::shallow_soil ? 8.0f : 1.0f) * soil_water_retention(hru);
}

/// The curve-number equation. The first fifth of the retention is filled before anything runs off.
float runoff_depth(float water, float retained) {
    const float excess = water - 0.2f * retained;
    return excess > 0 ? square(excess) / (water + 0.8f * retained) : 0;
}

/// Share of the HRU that is paved and drains straight to the channel.
float connected_pavement(const Hru& hru, const Databases& databases) {
    return hru.iurban > UrbanMethod::none ? databases.urban_lands(hru.urblu).fcimp : 0;
}

void surq_daycn(Hru& hru, const HruDay& day, float paved) {
    constexpr float pavement_retention = 5.1836853f;  // mm, of curve number 98
    hru.surfq = runoff_depth(day.precipday, retention(hru.cnday));
    if (paved != 0) hru.surfq = (1 - paved) * hru.surfq + paved * runoff_depth(day.precipday, pavement_retention);
}

/// The front of saturated soil that moves down during a storm.
struct WettingFront {
    float conductivity = 0;  ///< mm/h
    float suction = 0;       ///< at the front, times the share of the soil that is dry, mm
    float rate = 0;          ///< the most that can infiltrate now, mm/h
    float infiltrated = 0;   ///< since midnight, mm

    /// Infiltration under ponded water. The equation is implicit, and is solved by repeated substitution.
    void advance_ponded(float hours) {
        const float by_gravity = conductivity * hours;
        const float start = infiltrated;
        if (suction <= 0) {
            infiltrated += by_gravity;
            return;
        }
        infiltrated = by_gravity;
        float guess = 0;
        do {
            guess = infiltrated;
            infiltrated = start + by_gravity + suction * std::log((guess + suction) / (start + suction));
        } while (std::abs(infiltrated - guess) > 0.001f);
    }

    void update_rate() { rate = conductivity * (suction / (infiltrated + negligible) + 1); }
};

/// After a heavy rain the storm goes on in wet soil; otherwise the first rain soaks in however hard it falls.
WettingFront front_at_midnight(Hru& hru) {
    const SoilLayer& top = hru.layers(1);
    const bool storm_goes_on = std::exchange(hru.swtrg, false);
    const float dryness = storm_goes_on || hru.sol_sw >= hru.sol_sumfc ? 0.001f : 1 - hru.sol_sw / hru.sol_sumfc;
    const float conductivity = 56.82f * std::pow(top.sol_k, 0.286f) / (1 + 0.051f * std::exp(0.062f * hru.cnday)) - 2;
    return {.conductivity = std::max(0.001f, conductivity),
            .suction = dryness * top.sol_por * 0.95f * hru.wfsh,
            .rate = storm_goes_on ? std::exchange(hru.newrti, 0.0f) : 2000};
}

void surq_greenampt(Hru& hru, HruDay& day, const Surroundings& around, float paved) {
    constexpr float heavy_rain = 12;  // mm a day
    const float hours = around.options.step_hours();
    WettingFront front = front_at_midnight(hru);
    float rain = 0;
    float excess = 0;
    float last_rate = 0;

    for (HruStep& step : day.steps) {
        last_rate = front.rate;
        rain += step.precipdt;
        if (step.precipdt / hours <= front.rate) {
            front.infiltrated += step.precipdt;
            excess = std::max(0.0f, excess);
        } else {
            front.advance_ponded(hours);
            const float earlier_excess = std::exchange(excess, rain - front.infiltrated);
            step.hhqday = (1 - paved) * std::max(0.0f, excess - earlier_excess);
        }
        step.ubnrunoff = std::max(0.0f, (step.precipdt - around.subbasin.abstinit) * paved);
        hru.surfq += step.hhqday + step.ubnrunoff;
        front.update_rate();
    }
    if (rain > heavy_rain) {
        hru.swtrg = true;
        hru.newrti = last_rate;
    }
}

}  // namespace

void dailycn(Hru& hru, const Basin& basin) {
    float retained = unfrozen_retention(hru, basin.icn);
    if (hru.second_layer().sol_tmp <= 0) retained = hru.smx * (1 - std::exp(-basin.cn_froz * retained));
    hru.cnday = 25400 / (std::max(least_retention, retained) + 254);
    hru.sol_cnsw = hru.sol_sw;
}

void volq(Hru& hru, HruDay& day, const Surroundings& around) {
    const float paved = connected_pavement(hru, around.databases);
    if (around.basin.green_ampt()) {
        surq_greenampt(hru, day, around, paved);
    } else {
        surq_daycn(hru, day, paved);
    }
}

}  // namespace morvandel
