#pragma once

#include "crop/field.h"

namespace morvandel {

/// Runs the operations that are due today, by date and then by heat units.
/// With `dorm_flag` the season is over, and every operation that waits for heat units is due.
void operatn(const Field& field, bool dorm_flag = false);

}  // namespace morvandel
