#pragma once

#include "records/writing/output_file.h"
#include "store/calendar.h"
#include "store/routing/command.h"
#include "store/routing/hydrograph.h"
#include "store/run_options.h"

namespace morvandel {

void write_save_heading(OutputFile& file, const Command& command, const RunOptions& options);

/// The save command: writes the loads at a location in a form that another run can read as a point source.
void save(OutputFile& file, const Hydrograph& hydrograph, const Command& command, const Calendar& today, int idt);

/// The concentration save command: writes the flow and the concentrations at a location.
void saveconc(OutputFile& file, const Hydrograph& hydrograph, const Command& command, const Calendar& today, int idt);

}  // namespace morvandel
