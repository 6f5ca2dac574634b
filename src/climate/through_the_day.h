#pragma once

#include "store/hru.h"

namespace morvandel {

/// Spreads `rain` mm over the HRU's steps of `idt` minutes, as one storm that starts at midnight.
/// `amp_r` is the month's mean share of a day's rain in its wettest half hour.
void pgenhr(Hru& hru, float rain, float amp_r, int idt);

/// Air temperature, deg C, at the end of a step of `idt` minutes. To be called for each step in turn.
float tair(Hru& hru, int step, int idt);

}  // namespace morvandel
