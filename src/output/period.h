#pragma once

#include <string>

#include "formulas/numbers.h"
#include "store/parm.h"

namespace morvandel {

/// The time that a row of results stands for.
struct Period {
    enum Span { day, month, year, average };

    Span span = day;
    int number = 0;         ///< day of the year, month or calendar year
    int calendar_year = 0;  ///< for the average year, the one after the run
    float days = 1;         ///< simulated in a month or a year
    float years = 0;        ///< those that the average year is the mean of

    /// The sums of a month, a year or the average year, out of an object's three accumulators.
    template <class Slot>
    Slots<Slot> sums(const Slots<Slot>& of_month, const Slots<Slot>& of_year, Slots<Slot> of_run) const {
        if (span == average) return of_run /= years;
        return span == month ? of_month : of_year;
    }
};

inline Period this_day(const Parm& parm) {
    return {.span = Period::day, .number = parm.calendar.iida, .calendar_year = parm.calendar.iyr};
}

inline Period this_month(const Parm& parm) {
    return {.span = Period::month,
            .number = parm.calendar.i_mo,
            .calendar_year = parm.calendar.iyr,
            .days = real(parm.reported.month.days)};
}

inline Period this_year(const Parm& parm) {
    return {.span = Period::year,
            .number = parm.calendar.iyr,
            .calendar_year = parm.calendar.iyr,
            .days = real(parm.reported.year.days)};
}

inline Period average_year(const Parm& parm) {
    return {.span = Period::average,
            .calendar_year = parm.options.first_year + parm.options.nbyr,
            .years = parm.reported.years};
}

/// For a message: "on day 124 of 2001", "in month 5 of 2001", "in 2001", "in the average year".
inline std::string time_of(const Period& period) {
    const std::string year = std::to_string(period.calendar_year);
    switch (period.span) {
        case Period::day: return "on day " + std::to_string(period.number) + " of " + year;
        case Period::month: return "in month " + std::to_string(period.number) + " of " + year;
        case Period::year: return "in " + year;
        case Period::average: return "in the average year";
    }
    return {};
}

/// Whether HRUs, subbasins and reservoirs get a row today.
inline bool prints_days(const Parm& parm) {
    return parm.options.iprint == PrintCode::daily && parm.calendar.reporting;
}

}  // namespace morvandel
