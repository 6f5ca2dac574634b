#pragma once

#include "records/reading/input_file.h"
#include "records/reading/input_folder.h"
#include "records/writing/output_file.h"
#include "store/parm.h"

namespace morvandel {

/// The number of HRUs of a subbasin file, each of which has its line there. Opens no other file.
int count_hrus(InputFile& file);

/// Reads the file of subbasin `number` (.sub) and all the files that it names. Its HRUs are numbered from `first_hru`.
/// Elevation bands that do not cover the subbasin are reported in `input_std`.
void readsub(Parm& parm, const InputFolder& folder, InputFile& file, int number, int first_hru, OutputFile& input_std);

}  // namespace morvandel
