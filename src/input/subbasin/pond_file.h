#pragma once

#include "records/reading/input_file.h"
#include "records/reading/input_folder.h"
#include "store/parm.h"

namespace morvandel {

/// Reads a subbasin's pond file (.pnd), and gives its pond and wetland to each of the subbasin's HRUs, which `hru1` and
/// `hrutot` must name by now. Volumes and concentrations stay in the file's units until `impnd_init` has run.
/// Also reads the files of the urban structures that it names.
void readpnd(Parm& parm, const InputFolder& folder, InputFile& file, int subbasin);

}  // namespace morvandel
