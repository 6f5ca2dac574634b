#pragma once

#include "output/output_files.h"
#include "output/period.h"

namespace morvandel {

/// The headings of output.rch and output2.rch, and rch.dat.
void start_reach_table(const Parm& parm, OutputFiles& files);

/// A row for every reach. For a day of a run that prints time steps, a row for every reach and step.
void write_reach_rows(const Parm& parm, const Period& period, OutputFiles& files);

/// A reach's sums over any period.
Slots<ReachSum> reach_sums(const Reach& reach, const Period& period);

/// Starts a row of the reach table or of the sediment table.
void write_reach_labels(OutputFile& file, const Parm& parm, int number, const Period& period);

}  // namespace morvandel
