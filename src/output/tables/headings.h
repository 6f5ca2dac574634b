#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// Writes the title blocks and column headings of the tables, and the four column dictionaries.
void headout(const Parm& parm, OutputFiles& files);

}  // namespace morvandel
