#pragma once

#include "output/output_files.h"
#include "records/reading/input_file.h"
#include "store/parm.h"

namespace morvandel {

/// The reservoir command: takes a day's water and loads from location `inum2` through reservoir `inum1` to location
/// `ihout`. `measured_outflow` is the reservoir's daily outflow file, if it has one.
void routres(Parm& parm, const Command& command, InputFile& measured_outflow, OutputFiles& files);

}  // namespace morvandel
