#pragma once

#include "store/parm.h"

namespace morvandel {

/// Adds an HRU's day to its own month and to the watershed's day, or to the forecast period. Not for the skip years.
void sumv(Parm& parm, Hru& hru, const HruDay& day);

}  // namespace morvandel
