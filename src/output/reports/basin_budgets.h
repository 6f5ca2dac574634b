#pragma once

#include "records/writing/output_file.h"
#include "store/parm.h"

namespace morvandel {

// The parts of the final summary that give the watershed's average year, one quantity a line.

/// Water and sediment: of the land, the ponds and the reservoirs.
void write_water_budgets(OutputFile& report, const Parm& parm);

/// Nitrogen and phosphorus: their losses, their cycles, and the soil's pools before and after.
void write_nutrient_budgets(OutputFile& report, const Parm& parm);

/// The fate of both kinds of bacteria.
void write_bacteria_budget(OutputFile& report, const Parm& parm);

/// What septic systems put into the soil.
void write_septic_budget(OutputFile& report, const Parm& parm);

}  // namespace morvandel
