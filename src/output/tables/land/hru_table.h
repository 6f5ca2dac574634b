#pragma once

#include "output/output_files.h"
#include "output/period.h"

namespace morvandel {

/// What stands above the start of a row, here and in the impoundment table.
constexpr std::string_view hru_label_headings = "LULC  HRU          GIS  SUB  MGT  MON   AREAkm2";

/// The headings of output.hru and output2.hru, and hru.dat.
void start_hru_table(const Parm& parm, OutputFiles& files);

/// The day's row of an HRU, if it is one of those printed. For days on which `prints_days` holds.
void hruday(const Parm& parm, const Hru& hru, const HruDay& day, OutputFiles& files);

/// The rows of a month, a year or the average year.
void write_hru_rows(const Parm& parm, const Period& period, OutputFiles& files);

}  // namespace morvandel
