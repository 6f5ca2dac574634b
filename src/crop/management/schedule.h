#pragma once

#include "crop/field.h"

namespace morvandel {

/// Runs the operations that are due today, by date and then by heat units.
/// With `dorm_flag` the season is over, and every operation that waits for heat units is due.
void operatn(const Field& field, bool dorm_flag = false);

/// Whether a schedule, which is not empty, has come to the end of one of its years.
bool at_end_of_year(const Schedule& schedule);

/// Goes to the next operation; after the last one the rotation starts again.
void move_on(Schedule& schedule);

}  // namespace morvandel
