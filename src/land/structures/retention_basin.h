#pragma once

#include "store/calendar.h"
#include "store/subbasin.h"

namespace morvandel {

/// Decides what the retention basins pump in each step of the day, whose hours without rain must be known.
void plan_pumping(Subbasin& subbasin, const Calendar& today);

/// Takes a day's `runoff`, in steps of `idt` minutes, into a retention basin, and leaves the overflow in its place.
void ri_pond(RetentionBasin& basin, Numbered<UrbanRunoff>& runoff, const Subbasin& subbasin, int idt);

}  // namespace morvandel
