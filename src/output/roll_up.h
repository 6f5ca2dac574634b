#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

// The time loop calls `writed` and then `writem` on every day after the skip years, while the calendar still shows
// that day.

/// Writes the day's rows of the watershed and the reaches, and adds the day to the month.
void writed(Parm& parm, OutputFiles& files);

/// Counts the day. If it ends a month or a year, writes that period and adds it to the next longer one.
void writem(Parm& parm, OutputFiles& files);

/// Ends a pass with its average year, the totals of the commands and the final summary. The sums stay as they are.
void writeaa(const Parm& parm, OutputFiles& files);

}  // namespace morvandel
