#pragma once

#include "output/output_files.h"
#include "output/period.h"

namespace morvandel {

/// The heading of output.pst.
void start_pesticide_table(const Parm& parm, OutputFiles& files);

/// What the HRUs gave to the channel. An HRU that gave nothing has a row only for the average year.
void write_pesticide_rows(const Parm& parm, const Period& period, OutputFiles& files);

}  // namespace morvandel
