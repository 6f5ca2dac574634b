#pragma once

#include <string>

#include "records/errors.h"

namespace morvandel {

/// The master file, with which a run starts.
inline constexpr const char* master_file_name = "file.cio";

/// The name of a file, and the input line that gave it.
struct FileName {
    std::string name;     ///< without blanks around it; empty when the field was blank
    Location named_at{};  ///< empty for a name that is built in

    bool blank() const { return name.empty(); }
};

}  // namespace morvandel
