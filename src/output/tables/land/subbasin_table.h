#pragma once

#include "output/output_files.h"
#include "output/period.h"

namespace morvandel {

/// The heading of output.sub, and sub.dat.
void start_subbasin_table(const Parm& parm, OutputFiles& files);

/// The day's row of a subbasin, once its day is closed. For days on which `prints_days` holds.
void subday(const Parm& parm, int number, OutputFiles& files);

/// The rows of a month, a year or the average year.
void write_subbasin_rows(const Parm& parm, const Period& period, OutputFiles& files);

}  // namespace morvandel
