#pragma once

#include "store/basin.h"
#include "store/routing/reach_day.h"

// A day's sediment in six classes. Spare capacity takes up old deposits and then erodes banks and bed by excess shear,
// while each class settles at its own speed. The methods differ in the capacity that they give the flow.

namespace morvandel {

void rtsed_bagnold(Reach& reach, ReachDay& day, const Basin& basin);
void rtsed_kodatie(Reach& reach, ReachDay& day, const Basin& basin);
void rtsed_molinas_wu(Reach& reach, ReachDay& day, const Basin& basin);
void rtsed_yangsand(Reach& reach, ReachDay& day, const Basin& basin);

}  // namespace morvandel
