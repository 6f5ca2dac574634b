#pragma once

#include "records/writing/output_file.h"
#include "store/run_options.h"

namespace morvandel {

/// Starts a page with the program's name and the title of the run.
void write_title_block(OutputFile& file, const RunOptions& options);

/// Likewise, with fields for a date and a time. They hold zeros, so that two runs give the same files.
void write_dated_title_block(OutputFile& file, const RunOptions& options);

}  // namespace morvandel
