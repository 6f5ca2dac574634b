/*
 * Checks which days, months and years a run covers, and when scheduled operations fall, by running
 * the example basin with changed dates and reading its result files. The period is set in
 * file.cio, and the expected rows are compared with the period column of reach 5, with whole files
 * or with the dates in output.mgt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/example_basin.h"

namespace morvandel::test {
namespace {

// First year, number of years, first day of the first year and last day of the last one. A first
// day of 0 starts on day 1, and a last day of 0 runs to the end of the year.
struct Period {
    int iyr, nbyr, idaf, idal;
};

ExampleBasin basin_for(const Period& period) {
    ExampleBasin basin;
    basin.set("file.cio", "IYR", period.iyr).set("file.cio", "NBYR", period.nbyr);
    return basin.set("file.cio", "IDAF", period.idaf).set("file.cio", "IDAL", period.idal);
}

std::vector<int> periods_of(const ResultTable& table) {
    std::vector<int> periods;
    for (const ResultTable::Row& row : table.rows()) periods.push_back(row.period);
    return periods;
}

TEST(Calendar, SimulatesEachDayOfThePeriodOnceAndClosesItsMonthsAndYears) {
    struct Case {
        Period period;
        std::vector<int> days, months, years;
    };
    // Day 60 is 1 March in 2001 but 29 February in 2004, hence one month fewer. Day 366 is cut off
    // in 2001, while 1900 has one here, unlike in the Gregorian calendar. A period that ends
    // before it starts, or has no years, gives no rows.
    const Case cases[] = {
        {{2001, 1, 58, 60}, {58, 59, 60}, {2, 3}, {2001}},
        {{2004, 1, 58, 60}, {58, 59, 60}, {2}, {2004}},
        {{2001, 1, 364, 366}, {364, 365}, {12}, {2001}},
        {{1900, 2, 365, 2}, {365, 366, 1, 2}, {12, 1}, {1900, 1901}},
        {{2001, 1, 0, 2}, {1, 2}, {1}, {2001}},
        {{2001, 1, 60, 32}, {}, {}, {}},
        {{2001, 0, 0, 0}, {}, {}, {}},
    };
    for (const auto& [period, days, months, years] : cases) {
        SCOPED_TRACE(testing::Message() << period.iyr << ", days " << period.idaf << " to " << period.idal);
        const ResultTable by_month = basin_for(period).run().reaches().of(5);
        EXPECT_EQ(periods_of(by_month.days_or_months()), months);
        EXPECT_EQ(periods_of(by_month.years()), years);
        // IPRINT 1 turns the monthly rows into daily ones, so the same column now holds days.
        EXPECT_EQ(periods_of(basin_for(period).set("file.cio", "IPRINT", 1).run().reaches().of(5)), days);
    }
}

TEST(Calendar, ASkipYearIsSimulatedButAddsToNoRow) {
    auto basin = basin_for({2001, 2, 250, 60}).set("file.cio", "IWTR", 1);
    const auto whole = basin.run();
    const auto skipping = basin.set("file.cio", "NYSKIP", 1).run();
    for (const char* file : {"output.hru", "output.sub", "output.rch", "output.sed", "output.rsv", "output.wtr"}) {
        SCOPED_TRACE(file);
        const std::vector<std::string> all = whole.lines(file);
        const std::vector<std::string> printed = skipping.lines(file);
        // Guards the comparison below, which walks through the whole run for as long as the
        // printed one lasts.
        ASSERT_LT(printed.size(), all.size());

        // The file is that of the whole run with one stretch of rows left out.
        const auto second_year = std::mismatch(printed.begin(), printed.end(), all.begin()).first;
        EXPECT_NE(second_year, printed.end());
        EXPECT_TRUE(std::equal(second_year, printed.end(), all.end() - (printed.end() - second_year)));
    }
}

using Dates = std::vector<std::pair<int, int>>;  ///< year and day

/// When the operations of the pasture in subbasin 1 ran, in a run from October 2001 to the end of 2003.
Dates operations_after_a_late_start(double latitude, const std::string& schedule) {
    auto basin = basin_for({2001, 3, 274, 0}).set("file.cio", "IMGT", 1).set("s1.sub", "SUB_LAT", latitude);
    basin.set("climate.wgn", "WLAT", latitude).keep_lines("s1_past.mgt", 30).append("s1_past.mgt", schedule);
    Dates dates;
    for (const std::string& line : basin.run().lines("output.mgt")) {
        int subbasin = 0, hru = 0, year = 0, month = 0, day = 0;
        // Header lines do not parse as numbers and leave the zeros, so the condition below passes
        // them over.
        std::istringstream(line) >> subbasin >> hru >> year >> month >> day;
        if (subbasin == 1 && hru == 3 && line.find("FERT") != std::string::npos) dates.emplace_back(year, day);
    }
    return dates;
}

TEST(Calendar, SchedulesGoOnAfterALateStartInBothHemispheres) {
    const std::string october = " 10 15           3    2              150.00\n";
    const std::string may = "  5  1           3    2              150.00\n";
    const std::string year_end = "                17\n";
    // 15 October is day 288 and 1 May day 121. May has passed when the run starts, so its first
    // operation comes in 2002. A schedule repeats yearly with or without the closing line.
    EXPECT_EQ(operations_after_a_late_start(42, october + year_end), (Dates{{2001, 288}, {2002, 288}, {2003, 288}}));
    EXPECT_EQ(operations_after_a_late_start(42, may + year_end), (Dates{{2002, 121}, {2003, 121}}));
    EXPECT_EQ(operations_after_a_late_start(42, october), (Dates{{2001, 288}, {2002, 288}, {2003, 288}}));
    EXPECT_EQ(operations_after_a_late_start(42, may), (Dates{{2002, 121}, {2003, 121}}));

    // In the south the farming year runs from July to June, so May follows October.
    EXPECT_EQ(operations_after_a_late_start(-42, october + may + year_end),
              (Dates{{2001, 288}, {2002, 121}, {2002, 288}, {2003, 121}, {2003, 288}}));
}

}  // namespace
}  // namespace morvandel::test
