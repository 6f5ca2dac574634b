#pragma once

#include "crop/field.h"

namespace morvandel {

/// Sends a growing plant to rest when the days get short, and wakes it when they lengthen.
void dormant(const Field& field);

}  // namespace morvandel
