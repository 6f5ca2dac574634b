#pragma once

#include <vector>

#include "control/start_up/command_lines.h"
#include "store/parm.h"

namespace morvandel {

/// Fails at the first command that refers to an object or a location beyond `counts`, or cannot be carried out.
void check_commands(const std::vector<CommandLines>& configuration, const Counts& counts);

}  // namespace morvandel
