#pragma once

#include "records/reading/input_folder.h"
#include "store/parm.h"

namespace morvandel {

/// Counts the objects that the inputs describe, so that the store can be made. Before any result file is touched it
/// also checks that master, basin and configuration file agree, and reserves the names of the files that the run
/// writes.
Counts getallo(InputFolder& folder);

}  // namespace morvandel
