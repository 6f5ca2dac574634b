#pragma once

#include "output/output_files.h"
#include "output/period.h"

namespace morvandel {

/// The heading of output.wtr.
void start_impoundment_table(const Parm& parm, OutputFiles& files);

/// The day's row of an HRU, if it has a pond or a wetland. For days on which `prints_days` holds.
void impndday(const Parm& parm, const Hru& hru, const HruDay& day, OutputFiles& files);

/// The rows of a month, a year or the average year.
void write_impoundment_rows(const Parm& parm, const Period& period, OutputFiles& files);

}  // namespace morvandel
