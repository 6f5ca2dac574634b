#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/reading/input_file.h"
#include "store/parm.h"

namespace morvandel {

/// What the basin file says, with its defaults.
struct BasinFile {
    Basin basin;
    float esco = 0;  ///< for the HRUs that give none of their own
    float epco = 0;  ///< likewise
    FileName petfile;
    FileName wwqfile;
    std::vector<std::string> warnings;   ///< lines for the console
    std::optional<Error> routing_fault;  ///< a bad value that matters only if some reach is routed
};

/// Reads a basin file (.bsn) and changes nothing.
BasinFile parse_basin_file(InputFile& file);

/// Puts the basin file into the store and prints its warnings. Returns the name of the watershed water-quality file.
FileName readbsn(Parm& parm, InputFile& file);

}  // namespace morvandel
