#pragma once

#include <algorithm>
#include <cmath>

namespace morvandel {

/// Amounts below this count as nothing.
constexpr float negligible = 1e-6f;

inline float real(int number) {
    return static_cast<float>(number);
}

inline float square(float x) {
    return x * x;
}

inline float cube(float x) {
    return x * x * x;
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

/// Like `given_or`, but the negligible amount itself is kept.
inline float at_least_negligible_or(float value, float fallback) {
    return value >= negligible ? value : fallback;
}

/// The sum of a list of numbers, added in order.
template <class List>
float sum_of(const List& values) {
    float sum = 0;
    for (const float value : values) sum += value;
    return sum;
}

/// The sum of one field over a list of records: `sum_of(soil.layers, &SoilLayer::sol_no3)`.
template <class List, class Record>
float sum_of(const List& records, float Record::*field) {
    float sum = 0;
    for (const Record& record : records) sum += record.*field;
    return sum;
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
