#pragma once

#include "store/subbasin.h"

namespace morvandel {

/// Takes a day's `runoff`, in steps of `idt` minutes, through a sedimentation basin, and leaves the outflow in its
/// place.
void sed_pond(SedimentationBasin& basin, Numbered<UrbanRunoff>& runoff, const Subbasin& subbasin, int idt);

}  // namespace morvandel
