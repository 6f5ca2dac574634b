#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/subbasin.h"

// One day in the slots of the accumulators. The land phase adds these to the month, and the daily rows print them.

namespace morvandel {

/// `HruSum::irrigation` stays 0, because `irrigate` adds each application to the month itself.
Slots<HruSum> hru_day_sums(const Hru& hru, const HruDay& day);

Slots<ImpoundmentSum> impoundment_day_sums(const Hru& hru, const HruDay& day);

/// Once the subbasin's day is closed. `area` is that of the subbasin, ha.
Slots<SubbasinSum> subbasin_day_sums(const SubbasinDay& day, float area);

}  // namespace morvandel
