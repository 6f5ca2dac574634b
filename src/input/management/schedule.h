#pragma once

#include "records/reading/input_file.h"
#include "store/parm.h"

namespace morvandel {

/// The day of a common year of a date in a file, or 0 for month 0, which stands for no date. The day must lie in
/// the month, 29 February too, as a day outside it would be taken as one of another month.
int day_of_year(const Location& line, int month, int day);

/// Reads the operations that end a management file. Every year of the schedule gets its closing record.
void read_schedule(InputFile& file, Hru& hru, Parm& parm);

/// Gives a crop the next slot of the rotation, and returns that.
int add_to_rotation(Rotation& rotation, int crop);

}  // namespace morvandel
