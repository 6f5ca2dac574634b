#pragma once

#include <cmath>

#include "store/types/curves.h"

namespace morvandel {

/// Of mineral grains, t/m3.
constexpr float particle_density = 2.65f;

/// How fast the earth goes round the sun.
constexpr float days_per_radian = 58.09f;

/// The share of a substance that survives a day, from its half-life in days.
inline float daily_survival(float half_life) {
    return half_life > 0 ? std::exp(-0.693f / half_life) : 0;
}

/// Saturation vapour pressure, kPa, at a temperature in deg C.
inline float ee(float temperature) {
    if (temperature + 237.3f == 0) return 0;
    return std::exp((16.78f * temperature - 116.9f) / (temperature + 237.3f));
}

/// A rate at `temperature`, from its value `r20` at 20 deg C and the factor `thk` by which it grows with each degree.
inline float theta(float r20, float thk, float temperature) {
    return r20 * std::pow(thk, temperature - 20);
}

/// Temperature of running water, deg C, under air of the given mean temperature.
inline float water_temperature(float air_temperature) {
    return 5 + 0.75f * air_temperature;
}

/// Oxygen, mg/L, in saturated fresh water at a temperature in deg C, after Benson and Krause.
inline float oxygen_saturation(float temperature) {
    const double kelvin = static_cast<double>(temperature) + 273.15;
    if (kelvin <= 0) return 0;
    const double x = 1 / kelvin;  // the terms nearly cancel, hence the double precision
    return std::exp(
        static_cast<float>(-139.3441 + x * (157570.1 + x * (-6.642308e7 + x * (1.2438e10 - x * 8.621949e11)))));
}

/// The S-curve through (x1, y1) and (x2, y2).
inline SCurve ascrv(float y1, float y2, float x1, float x2) {
    const float first = std::log(x1 / y1 - x1);
    const float second = std::log(x2 / y2 - x2);
    const float c2 = (first - second) / (x2 - x1);
    return {first + x1 * c2, c2};
}

}  // namespace morvandel
