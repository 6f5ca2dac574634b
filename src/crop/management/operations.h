#pragma once

#include "crop/field.h"

namespace morvandel {

/// Carries out one line of the schedule, and writes its row of output.mgt. An unknown code does nothing.
void perform(const Operation& operation, const Field& field);

}  // namespace morvandel
