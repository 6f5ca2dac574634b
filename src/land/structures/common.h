#pragma once

#include "formulas/precision.h"
#include "store/calendar.h"
#include "store/subbasin.h"

// What the urban structures share. They work through a day in double precision, and store their state in single.

namespace morvandel {

/// Pi as the structures' formulas have it.
constexpr double rounded_pi = 3.14159;

/// The tons in a m3 at 1 mg/L.
constexpr double tons_per_m3_mg_l = 1e-6;

/// How fast solids settle in still water: a share each hour, for each unit of their size.
constexpr double still_water_settling = 0.007667;

/// The water, m3, and sediment, t, of one time step.
struct Parcel {
    double water = 0;
    double sediment = 0;
};

bool in_service(const StartOfService& start, const Calendar& today);

/// Filter systems and retention basins lie idle on a day that ends four days or more after the last rain.
inline bool rained_lately(const UrbanStructures& structures) {
    return structures.hrnopcp < 96;
}

inline double area_in_m2(const Subbasin& subbasin) {
    return wide(subbasin.sub_km) * 1e6;
}

/// What a structure of `area` m2 receives in step `k`: rain on its own surface, and `runoff` from the rest.
Parcel inflow_of(double area, const UrbanRunoff& runoff, const Subbasin& subbasin, int k);

/// `outflow` as runoff from `area` m2.
UrbanRunoff spread_over(double area, const Parcel& outflow);

/// The flow, m3/s, through a circular orifice, from its diameter and the head over its centre in mm.
double pipeflow(double diameter, double head);

/// The flow, m3/s, at a depth in m above 0. It may be negative, and is 0 for an unknown form.
double discharge(const StageDischarge& relation, double depth);

/// The viscosity of water, poise, at a temperature in deg C.
double viscosity(double temperature);

}  // namespace morvandel
