#pragma once

#include "store/parm.h"

namespace morvandel {

/// Turns the concentrations in an HRU's soil into pools, estimates those that were not given, and adds them to the
/// watershed's initial stores. Gives an HRU with pesticides a record for each pesticide of the run.
void soil_chem(Hru& hru, const Basin& basin, const Database<Pesticide>& pesticides, Watershed& watershed);

}  // namespace morvandel
