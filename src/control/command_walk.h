#pragma once

#include "control/run.h"

namespace morvandel {

/// Carries out the commands of the configuration file for one day, from the headwaters down.
void command(Run& run);

/// Carries out one of them.
void carry_out(Run& run, int row);

}  // namespace morvandel
