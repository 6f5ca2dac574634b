#pragma once

#include "records/reading/input_file.h"
#include "store/basin.h"
#include "store/databases.h"

namespace morvandel {

/// Reads the crop database. What is wrong with a record is kept in its `fault`, for the HRUs that grow the crop; a
/// record whose number cannot be read is passed over with a warning. A number below 1 ends the database, with a warning
/// where crops follow a negative one.
void readplant(InputFile& file, Database<Crop>& crops, const Basin& basin);

}  // namespace morvandel
