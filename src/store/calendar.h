#pragma once

#include "store/types/numbered.h"

namespace morvandel {

constexpr int hours_per_day = 24;
constexpr int minutes_per_hour = 60;
constexpr int minutes_per_day = 1440;

/// The day being simulated.
struct Calendar {
    int iyr = 0;       ///< calendar year
    int curyr = 0;     ///< year of the run, from 1; 0 during start-up
    int leapyr = 0;    ///< 1 in a common year, 0 in a leap year
    int iida = 0;      ///< day of the year
    int i_mo = 0;      ///< month
    int id1 = 0;       ///< first day simulated in this year
    int last_day = 0;  ///< last day simulated in this year
    int nd_30 = 0;     ///< place of the day in the 30-day buffers of the water table

    bool reporting = false;  ///< the skip years are over, so results are summed and written
    bool ffcst = false;      ///< the forecast period has begun

    int days_in_year() const { return 366 - leapyr; }
};

/// The days simulated so far in a month or a year.
struct DayCount {
    int days = 0;       ///< all of them
    int land_days = 0;  ///< those before the forecast period, from which on the land adds nothing to `wshddayo`
};

/// How much time the results of a pass cover. Skip years do not count, and a part of a year counts as its share.
struct ReportedTime {
    DayCount month;              ///< the present one
    DayCount year;               ///< likewise
    int fcstcnt = 0;             ///< days of the forecast period
    float years = 0;             ///< those that are closed
    float land_years = 0;        ///< the same without the forecast period
    Monthly<float> land_months;  ///< how often each calendar month has passed, likewise
};

}  // namespace morvandel
