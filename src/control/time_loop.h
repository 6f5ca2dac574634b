#pragma once

#include "control/run.h"

namespace morvandel {

/// Decides once, from the order of the commands, which subbasins' HRUs after the first can start their day at the
/// subbasin's command rather than in the morning, where the result is the same, and which transfers take from a reach
/// that is routed after them.
void plan_mornings(Parm& parm);

/// One pass: every day of every year.
void simulate(Run& run);

// The steps of `simulate`, in their order.

/// Moves the calendar to year `curyr` of the run, and starts the yearly sums.
void begin_year(Run& run, int curyr);

/// Moves the calendar to a day of the year, clears the values of the day before, and gives the HRUs their weather.
/// The commands can then be walked.
void begin_day(Run& run, int day);

/// Writes the day's results, and those of a month or a year that ends with it.
void end_day(Run& run);

/// What happens to the soil, the trees and the schedule of every HRU once a year.
void end_year(Run& run);

}  // namespace morvandel
