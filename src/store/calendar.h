#pragma once

#include "store/numbered.h"

namespace morvandel {

/// The day being simulated.
struct Calendar {
    int iyr = 0;        ///< calendar year
    int curyr = 0;      ///< year of the run, from 1; 0 during start-up
    int leapyr = 0;     ///< 1 in a common year, 0 in a leap year
    int iida = 0;       ///< day of the year
    int i_mo = 0;       ///< month
    int id1 = 0;        ///< first day simulated in this year
    int last_day = 0;   ///< last day simulated in this year
    int immo = 0;       ///< month of the run, from 1
    int nd_30 = 0;      ///< place of the day in the 30-day buffers of the water table
    Monthly<int> ndmo;  ///< days of each month simulated after the skip years

    bool reporting = false;  ///< the skip years are over, so results are summed and written
    bool ffcst = false;      ///< the forecast period has begun

    int days_in_year() const { return 366 - leapyr; }
};

}  // namespace morvandel
