#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/subbasin.h"

// One day in the slots of the accumulators. The land phase adds these to the month, and the daily rows print them.

namespace morvandel {

/// An amount over an area in ha; 0 where there is no area.
inline float per_hectare(float amount, float area) {
    return area > 0 ? amount / area : 0;
}

/// `HruSum::irrigation` stays 0, because `irrigate` adds each application to the month itself.
Slots<HruSum> hru_day_sums(const Hru& hru, const HruDay& day);

Slots<ImpoundmentSum> impoundment_day_sums(const Hru& hru, const HruDay& day);

/// Once the subbasin's day is closed. `area` is that of the subbasin, ha.
Slots<SubbasinSum> subbasin_day_sums(const SubbasinDay& day, float area);

}  // namespace morvandel
