#pragma once

#include <cmath>

#include "formulas/precision.h"
#include "store/urban_structures.h"

namespace morvandel {

/// Pi as the structures' formulas have it.
constexpr double rounded_pi = 3.14159;

/// The flow, m3/s, through a circular orifice, from its diameter and the head over its centre in mm.
inline double pipeflow(double diameter, double head) {
    const double opening = rounded_pi / 4 * (diameter / 1000) * (diameter / 1000);
    return 0.6 * opening * std::sqrt(19.6 * head / 1000);
}

/// The flow, m3/s, at a depth in m above 0. It may be negative, and is 0 for an unknown form.
inline double discharge(const StageDischarge& relation, double depth) {
    const double c1 = wide(relation.coef1);
    const double intercept = wide(relation.intercept);
    switch (relation.form) {
        case StageDischarge::exponential: return c1 * std::exp(wide(relation.exponent) * depth) + intercept;
        case StageDischarge::linear: return c1 * depth + intercept;
        case StageDischarge::logarithmic: return c1 * std::log(depth) + intercept;
        case StageDischarge::cubic:
            return ((c1 * depth + wide(relation.coef2)) * depth + wide(relation.coef3)) * depth + intercept;
        case StageDischarge::power: return c1 * std::pow(depth, wide(relation.exponent)) + intercept;
    }
    return 0;
}

}  // namespace morvandel
