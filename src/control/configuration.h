#pragma once

#include "records/input_folder.h"
#include "records/output_file.h"
#include "store/parm.h"

namespace morvandel {

/// Fills the command table from the configuration file (.fig), and reads the files of each command's object.
///
/// Every number of a command that serves as an index is checked. The table holds no `finish` row. The files of the
/// record and save commands are only named; a save command that writes nothing has a blank name.
void readfig(Parm& parm, const InputFolder& folder, InputFile& file, OutputFile& input_std);

}  // namespace morvandel
