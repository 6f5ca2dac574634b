#pragma once

#include "records/reading/input_folder.h"
#include "records/writing/output_file.h"
#include "store/parm.h"

namespace morvandel {

/// Fills the command table from the configuration file (.fig), and reads the files of each command's object.
///
/// The store must have the counts of `getallo`, which has checked the commands. The table gets no `finish` row. Record
/// and save files are only named; a save command that writes nothing has a blank name. A subbasin file that the
/// pre-scan kept in `folder` is not read again.
void readfig(Parm& parm, InputFolder& folder, InputFile& file, OutputFile& input_std);

}  // namespace morvandel
