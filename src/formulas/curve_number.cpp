/*
 * Derives the curve numbers for dry and wet soil from the average one, then the retention maximum
 * and its shape curve, and last rescales the running retention index.
 */
#include "formulas/curve_number.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/physics.h"

namespace morvandel {

void curno(float cnn, CurveNumber& numbers, const SoilProfile& soil) {
    constexpr float highest = 99.5f;              // above it the retention curve has no solution
    constexpr float saturated_retention = 2.54f;  // mm
    if (cnn <= negligible) return;

    const bool first_time = numbers.cn1 <= negligible;
    // Read before smx is overwritten, since sci must be divided by the old maximum.
    const float earlier_smx = numbers.smx;
    numbers.cn2 = std::min(cnn, highest);
    const float rest = 100 - numbers.cn2;
    numbers.cn1 = std::max(numbers.cn2 - 20 * rest / (rest + std::exp(2.533f - 0.0636f * rest)), 0.4f * numbers.cn2);
    numbers.cn3 = numbers.cn2 * std::exp(0.006729f * rest);
    numbers.smx = retention(numbers.cn1);
    numbers.wrt = ascrv(1 - retention(numbers.cn3) / numbers.smx, 1 - saturated_retention / numbers.smx, soil.sol_sumfc,
                        soil.sol_sumul);
    // With sci at 90 and smx going from 100 to 120, sci becomes 108.
    numbers.sci = first_time ? 0.9f * numbers.smx : numbers.sci / earlier_smx * numbers.smx;
}

}  // namespace morvandel
