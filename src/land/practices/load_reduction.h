#pragma once

#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// The share of each load of surface runoff that gets past a practice.
struct PassingShares {
    float sediment = 1;
    float organic_n = 1;
    float particulate_p = 1;
    float nitrate = 1;
    float soluble_p = 1;
    float dissolved_pesticide = 1;
    float sorbed_pesticide = 1;
    float dissolved_bacteria = 1;
    float sorbed_bacteria = 1;
};

/// Cuts the loads of surface runoff to these shares. The size classes of the sediment are left as they are.
void reduce_surface_loads(Hru& hru, HruDay& day, const PassingShares& passing);

/// A removal in per cent, held between 0 and 100.
float percentage(float removal);

/// The share that is left after a removal in per cent.
float left_after(float removal);

/// The per cent of the sediment that grass traps under a `loading` of kg/m2, when it takes in `runoff_removal` per
/// cent of the water.
float sediment_removal(float loading, float runoff_removal);

}  // namespace morvandel
