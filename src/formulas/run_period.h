#pragma once

#include <algorithm>

#include "formulas/dates.h"
#include "store/run_options.h"

namespace morvandel {

/// Days of one year; none if `last` lies before `first`.
struct DaySpan {
    int first = 1;
    int last = 0;

    bool contains(int day) const { return day >= first && day <= last; }
};

/// The days that a run simulates of a calendar year. Only its first and its last year can be cut short.
inline DaySpan simulated_days(const RunOptions& options, int year) {
    const int last_year = options.first_year + options.nbyr - 1;
    if (year < options.first_year || year > last_year) return {};
    DaySpan days{1, days_before(13, leapyr_of(year))};
    if (year == options.first_year && options.idaf > 0) days.first = options.idaf;
    if (year == last_year && options.idal > 0) days.last = std::min(options.idal, days.last);
    return days;
}

}  // namespace morvandel
