#pragma once

#include <algorithm>
#include <cmath>

namespace morvandel {

/// Amounts below this count as nothing.
constexpr float negligible = 1e-6f;

constexpr float seconds_per_day = 86400;
constexpr float seconds_per_hour = 3600;

constexpr float m2_per_ha = 10000;

/// One mm of water on one hectare.
constexpr float m3_per_mm_ha = 10;

/// One mm of water on one km2.
constexpr float m3_per_mm_km2 = 1000;

constexpr float kg_per_ton = 1000;
constexpr float mg_per_kg = 1e6f;

inline float real(int number) {
    return static_cast<float>(number);
}

inline float square(float x) {
    return x * x;
}

inline float zero_below(float value, float threshold = negligible) {
    return value < threshold ? 0 : value;
}

/// `value`, or its default when the input gave 0 or less.
template <class Number>
Number positive_or(Number value, Number fallback) {
    return value > 0 ? value : fallback;
}

/// `value`, or its default when the input gave a negligible amount or less.
inline float given_or(float value, float fallback) {
    return value > negligible ? value : fallback;
}

/// Takes up to `demand` from `store` without drawing it below `floor`; returns what was taken.
inline float draw(float& store, float demand, float floor = 0) {
    if (store < floor) return 0;
    if (store - demand >= floor) {
        store -= demand;
        return demand;
    }
    const float taken = store - floor;
    store = floor;
    return taken;
}

/// The exponential of an argument held between -20 and 20.
inline float expo(float x) {
    return std::exp(std::clamp(x, -20.0f, 20.0f));
}

}  // namespace morvandel
