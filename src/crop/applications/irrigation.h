#pragma once

#include "crop/field.h"

namespace morvandel {

/// Puts `depth` mm on an HRU, of which the share `sq_rto` runs off. Returns the depth that will enter the soil.
float irrigate(Hru& hru, float depth, float sq_rto, const Calendar& calendar);

/// Whether the plants or the soil are dry enough to set off automatic irrigation.
bool needs_irrigation(const Hru& hru);

/// The scheduled application, from an aquifer or from outside the watershed.
void irrsub(const Field& field);

/// Automatic irrigation from those sources. Does nothing unless it is switched on, has such a source and is needed.
void autoirr(const Field& field);

}  // namespace morvandel
