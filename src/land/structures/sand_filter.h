#pragma once

#include "store/calendar.h"
#include "store/subbasin.h"

namespace morvandel {

/// The suction at the wetting front, cm, in clean sand of the given porosity, after Rawls and Brakensiek.
double sand_suction(double porosity);

/// Takes a day's `runoff`, in steps of `idt` minutes, through a sand filter, and leaves the outflow in its place.
/// Writes a line to the console for each step.
void sand_filter(SandFilter& filter, Numbered<UrbanRunoff>& runoff, const Subbasin& subbasin, const Calendar& today,
                 int idt);

}  // namespace morvandel
