#pragma once

#include "store/parm.h"

namespace morvandel {

/// Derives the shares of subbasins and HRUs in the watershed, and the area that drains to each location and reach.
void rteinit(Parm& parm);

/// Sets `hru_dafr` of every HRU and `subfr_nowtr` of every subbasin from the present areas of the HRUs.
void share_watershed_among_hrus(Parm& parm);

}  // namespace morvandel
