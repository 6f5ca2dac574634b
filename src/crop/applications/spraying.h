#pragma once

#include "crop/field.h"

namespace morvandel {

/// A scheduled application: `amount` kg/ha of the pesticide that has the number `ipest` in the database.
void apply(const Field& field, int ipest, float amount);

/// One application of the continuous pesticide.
void conapply(const Field& field);

}  // namespace morvandel
