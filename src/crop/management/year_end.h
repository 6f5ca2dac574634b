#pragma once

#include "crop/field.h"

namespace morvandel {

/// The soil's animals mix its top, once a year.
void mix_biologically(Hru& hru, const Surroundings& around);

/// Trees get a year older, until they are fully grown.
void age_trees(Plant& plant, const Databases& databases);

/// What the turn of the year does with an operation that is still waiting for its date.
enum class MissedOperation { pass_over, keep };

/// Runs the year's outstanding heat-unit operations, and moves the schedule on to its next year.
/// `field` needs a fresh day record, which can be discarded afterwards.
void close_management_year(const Field& field, MissedOperation missed = MissedOperation::pass_over);

}  // namespace morvandel
