#pragma once

#include "records/writing/output_file.h"
#include "store/routing/reach_day.h"
#include "store/surroundings.h"

// The algae, nutrients and oxygen in a reach. Each method leaves the concentrations of the outflow; a day or a step
// with too little flow leaves them at 0.

namespace morvandel {

/// Mixes the day's inflow with the stored water.
void noqual(ReachQuality& reach, ReachDay& day, const Basin& basin);

/// Mixes them, and lets the mixture react for its travel time.
void watqual(ReachQuality& reach, ReachDay& day, const Basin& basin);

/// Lets the stored water react for a whole day, and then mixes in the inflow.
void watqual2(ReachQuality& reach, ReachDay& day, const Basin& basin);

/// Mixes in each time step.
void hhnoqual(ReachQuality& reach, ReachDay& day, const Surroundings& around);

/// Mixes and reacts in each time step.
void hhwatqual(ReachQuality& reach, ReachDay& day, const Surroundings& around);

/// Writes the row of watqual.out for what `watqual` did. `whole_inflow` includes the water that went overland, m3.
void write_water_quality(OutputFile& file, int reach_number, const ReachQuality& reach, const ReachDay& day,
                         float whole_inflow, const Surroundings& around);

}  // namespace morvandel
