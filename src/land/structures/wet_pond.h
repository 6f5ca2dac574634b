#pragma once

#include "store/calendar.h"
#include "store/routing/hydrograph.h"
#include "store/subbasin.h"

namespace morvandel {

constexpr double feet_per_metre = 3.2808;

/// A pit with a rectangular bottom and sloping banks, in any one unit of length.
struct PondShape {
    double width;   ///< of the bottom
    double slope;   ///< run of the banks per unit of rise
    double aspect;  ///< length of the bottom over its width
};

/// The shape whose permanent pool has the pond's volume and depth.
PondShape shape_of(const WetPond& pond);

/// The depth at which `shape` holds `volume`, give or take 0.1.
double wpnd_depth(double volume, const PondShape& shape);

/// The flow, ft3/s, of the pond's pipe when it runs full, from the `head` on it and its `length` in feet.
double full_pipe_flow(const WetPond& pond, double head, double length);

/// Takes the water and sediment of the `steps`, each `idt` minutes long, through the subbasin's wet pond, and leaves
/// its release in their place.
void wet_pond(Subbasin& subbasin, Numbered<Loads>& steps, const Calendar& today, int idt);

}  // namespace morvandel
