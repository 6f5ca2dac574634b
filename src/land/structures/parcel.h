#pragma once

#include <algorithm>

#include "formulas/precision.h"
#include "store/subbasin.h"

// The water and solids that pass through the urban structures. These work through a day in double precision, and store
// their state in single.

namespace morvandel {

/// The water, m3, and sediment, t, of one time step.
struct Parcel {
    double water = 0;
    double sediment = 0;
};

inline double area_in_m2(const Subbasin& subbasin) {
    return wide(subbasin.sub_km) * 1e6;
}

/// What a structure of `area` m2 receives in step `k`: rain on its own surface, and `runoff` from the rest.
inline Parcel inflow_of(double area, const UrbanRunoff& runoff, const Subbasin& subbasin, int k) {
    const double rain = area * wide(subbasin.steps(k).sub_subp_dt);
    return {(rain + (area_in_m2(subbasin) - area) * wide(runoff.water)) / 1000, wide(runoff.solids)};
}

/// `outflow` as runoff from `area` m2.
inline UrbanRunoff spread_over(double area, const Parcel& outflow) {
    return {narrow(outflow.water / area * 1000), narrow(outflow.sediment)};
}

/// The tons in a m3 at 1 mg/L.
constexpr double tons_per_m3_mg_l = 1e-6;

/// How fast solids settle in still water: a share each hour, for each unit of their size.
constexpr double still_water_settling = 0.007667;

/// The viscosity of water, poise, at a temperature in deg C.
inline double viscosity(double temperature) {
    const double t = std::min(temperature, 100.0);  // the fit turns negative just above
    return (0.0006 * t * t - 3e-6 * t * t * t - 0.0469 * t + 1.7517) * 0.01;
}

}  // namespace morvandel
