#pragma once

#include "records/reading/input_file.h"
#include "store/parm.h"

namespace morvandel {

/// Reads the operations that end a management file. Every year of the schedule gets its closing record.
void read_schedule(InputFile& file, Hru& hru, Parm& parm);

/// Gives a crop the next slot of the rotation, and returns that.
int add_to_rotation(Rotation& rotation, int crop);

}  // namespace morvandel
