#pragma once

#include "store/parm.h"

namespace morvandel {

/// What a subbasin does before its HRUs in a run with time steps: follows the hours without rain, and with them the
/// wetness of its impervious surfaces and the pumping of its retention basins.
void sub_subbasin(Parm& parm, Subbasin& subbasin);

}  // namespace morvandel
