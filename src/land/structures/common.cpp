/*
 * Converts between runoff depth and volume and computes flows for the urban structures. A
 * structure takes its water in m3 from `inflow_of` and hands its release back as a depth through
 * `spread_over`. The functions keep no state, so they can be called in any order.
 */
#include "land/structures/common.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"

namespace morvandel {

// The whole start month counts: with a start in month 5, month 4 of that year is still out and
// month 5 is in.
bool in_service(const StartOfService& start, const Calendar& today) {
    const float year = real(today.iyr);
    return year > start.year || (year == start.year && real(today.i_mo) >= start.month);
}

// Depths in mm times m2 are divided by 1000, so 10 mm on 200 m2 gives 2 m3. Solids are already a
// mass and pass unscaled.
Parcel inflow_of(double area, const UrbanRunoff& runoff, const Subbasin& subbasin, int k) {
    const double rain = area * wide(subbasin.steps(k).sub_subp_dt);
    return {(rain + (area_in_m2(subbasin) - area) * wide(runoff.water)) / 1000, wide(runoff.solids)};
}

UrbanRunoff spread_over(double area, const Parcel& outflow) {
    return {narrow(outflow.water / area * 1000), narrow(outflow.sediment)};
}

double pipeflow(double diameter, double head) {
    const double opening = rounded_pi / 4 * (diameter / 1000) * (diameter / 1000);
    return 0.6 * opening * std::sqrt(19.6 * head / 1000);
}

double discharge(const StageDischarge& relation, double depth) {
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

double viscosity(double temperature) {
    const double t = std::min(temperature, 100.0);  // the fit turns negative just above
    return (0.0006 * t * t - 3e-6 * t * t * t - 0.0469 * t + 1.7517) * 0.01;
}

}  // namespace morvandel
