#pragma once

#include "formulas/numbers.h"
#include "store/calendar.h"
#include "store/urban_structures.h"

namespace morvandel {

/// A structure works from the first day of its starting month.
inline bool in_service(const StartOfService& start, const Calendar& today) {
    const float year = real(today.iyr);
    return year > start.year || (year == start.year && real(today.i_mo) >= start.month);
}

/// Filter systems and retention basins lie idle on a day that ends four days or more after the last rain.
inline bool rained_lately(const UrbanStructures& structures) {
    return structures.hrnopcp < 96;
}

}  // namespace morvandel
