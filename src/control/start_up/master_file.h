#pragma once

#include <vector>

#include "records/reading/input_folder.h"
#include "store/parm.h"

namespace morvandel {

inline constexpr const char* master_file_name = "file.cio";

/// The files that the master file names for the later steps of start-up.
struct InputNames {
    FileName figfile;   ///< configuration
    FileName bsnfile;   ///< basin parameters
    FileName fcstfile;  ///< forecast statistics
    FileName atmofile;  ///< atmospheric deposition
    FileName plantdb;   ///< crops
    FileName tilldb;    ///< tillage implements
    FileName pestdb;    ///< pesticides
    FileName fertdb;    ///< fertilisers
    FileName urbandb;   ///< urban land types
    FileName septdb;    ///< septic systems
};

/// What the master file says, with its defaults.
struct MasterFile {
    RunOptions options;
    Climate climate;
    InputNames names;
    std::vector<int> ipdhru;  ///< the HRUs to print; all of them if it is empty
    Location idt_at;          ///< only the basin file tells whether the run needs a step length
};

/// Reads the master file and changes nothing.
MasterFile parse_master_file(const InputFolder& folder);

/// Puts the master file into the store, and seeds the random streams.
InputNames readfile(Parm& parm, const InputFolder& folder);

}  // namespace morvandel
