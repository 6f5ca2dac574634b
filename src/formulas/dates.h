#pragma once

#include <array>
#include <string>

#include "store/calendar.h"

namespace morvandel {

// Every year divisible by 4 is a leap year, and `leapyr` is 0 in such a year and 1 in the others.

/// Days of a leap year before each month, and in the whole of it.
inline constexpr std::array ndays{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr int leapyr_of(int year) {
    return year % 4 == 0 ? 0 : 1;
}

/// Days of the year before `month`; month 13 gives its length.
constexpr int days_before(int month, int leapyr) {
    return ndays[static_cast<std::size_t>(month - 1)] - (month > 2 ? leapyr : 0);
}

constexpr int days_in_month(int month, int leapyr) {
    return days_before(month + 1, leapyr) - days_before(month, leapyr);
}

/// The day of a common year. Month 0 stands for no date and gives 0; a day far outside any month is never reached.
constexpr int jdt(int day, int month) {
    constexpr int never = 9999;
    return month == 0 ? 0 : days_before(month, 1) + (day < never ? day : never);
}

/// The month of a day of the year; January for a day outside the year.
constexpr int xmon(int day, int leapyr) {
    for (int month = 1; month <= 12; ++month) {
        if (day <= days_before(month + 1, leapyr)) return month;
    }
    return 1;
}

/// For a message: "day 32 of 2001".
inline std::string day_text(const Calendar& calendar) {
    return "day " + std::to_string(calendar.iida) + " of " + std::to_string(calendar.iyr);
}

}  // namespace morvandel
