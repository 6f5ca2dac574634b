/*
 * Holds the printed result tables against one another. One run is printed by days, by months and
 * by years; the test rolls the days up itself and expects the longer periods to match, and it
 * weights the rows of HRUs by area to match their subbasin and reach. A description of each table
 * says which columns are means and which are stores; the remaining columns count as totals. The
 * expected figures are built from rounded print, so the tolerances grow with the rounding of what
 * is added. Where two runs should print the same, their text is compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include "support/example_basin.h"

namespace morvandel::test {
namespace {

using Names = std::set<std::string>;

/// From 19 July 2003 to 8 June 2004, a leap year, with something in nearly every column.
ExampleBasin busy_basin(int iprint) {
    ExampleBasin basin;
    basin.set("file.cio", "IYR", 2003).set("file.cio", "NBYR", 2).set("file.cio", "IDAF", 200);
    basin.set("file.cio", "IDAL", 160).set("file.cio", "IPRINT", iprint).set("file.cio", "IWTR", 1);
    basin.set("s2.pnd", "WET_FR", 0.1).set("s2_corn.hru", "POT_FR", 0.1).set("s3.rte", "CH_EQN", 1);
    return basin;
}

// Each part is divided by the length of its own year: 166 / 365 + 160 / 366 = 0.892. A column that
// adds up to 892 over the run therefore shows about 1000 in the row of averages.
constexpr double years_run = 166 / 365.0 + 160 / 366.0;

/// A table, the object to follow in it, and its columns that are not totals.
struct Table {
    // A plain function pointer, so the lambdas given for it must not capture anything.
    ResultTable (*of_run)(const RunResult&);
    int object;
    double rounding;  ///< of numbers with fixed decimals; others have three digits or more
    // Divided by the days of the period, in the row of averages too, where totals are divided by
    // years instead.
    Names means;
    // Shown as they stand on the last day of a period, so only that day's value is expected.
    Names stores;
    Names of_days_only = {};  ///< or with another meaning in longer periods
};

const Table hru_table{[](const RunResult& run) { return run.hrus(); },
                      5,
                      0.0005,
                      {"SW_INITmm", "DAILYCN", "TMP_AVdgC", "TMP_MXdgC", "TMP_MNdgC", "SOL_TMPdgC", "SOLARMJ/m2"},
                      {"AREAkm2", "SW_ENDmm", "SA_STmm", "DA_STmm", "WTAB CLIm", "SNOmm", "CMUPkg/ha", "CMTOTkg/ha"},
                      {"BIOMt/ha", "LAI", "YLDt/ha"}};

const Table subbasin_table{[](const RunResult& run) { return run.subbasins(); },
                           2,
                           0.0005,
                           {},
                           {"AREAkm2", "SWmm"},
                           {"CHOLAmic/L", "CBODU mg/L", "DOXQ mg/L"}};

const Table reach_table{[](const RunResult& run) { return run.reaches(); },
                        5,
                        0,
                        {"FLOW_INcms", "FLOW_OUTcms", "EVAPcms", "TLOSScms", "SEDCONCmg/kg"},
                        {"AREAkm2", "BED_PSTmg"},
                        {"NO3ConcMg/l"}};

const Table sediment_table{[](const RunResult& run) { return run.sediment(); }, 3, 0, {"TSSmg/L"}, {"AREAkm2"}};

const Table reservoir_table{[](const RunResult& run) { return run.reservoirs(); },
                            1,
                            0,
                            {"FLOW_INcms", "FLOW_OUTcms", "SED_CONCppm", "RES_ORGNppm", "RES_ORGPppm", "RES_NO3ppm",
                             "RES_NO2ppm", "RES_NH3ppm", "RES_MINPppm", "PSTCNCWmg/m3", "PSTCNCBmg/m3"},
                            {"VOLUMEm3", "SECCHIDEPTHm"}};

const Table impoundment_table{[](const RunResult& run) { return run.impoundments(); },
                              5,
                              0.0005,
                              {},
                              {"AREAkm2", "PNDVOLm^3", "PNDORGNppm", "PNDNO3ppm", "PNDORGPppm", "PNDMINPppm",
                               "PNDCHLAppm", "PNDSECIm", "WETVOLm^3", "WETORGNppm", "WETNO3ppm", "WETORGPppm",
                               "WETMINPppm", "WETCHLAppm", "WETSECIm", "POTVOLm^3", "POT_SAha"}};

/// Holds each row of `periods` against its days, which follow one another in `days` and number `lengths`.
void expect_rolled_up(const Table& table, const ResultTable& days, const ResultTable& periods,
                      const std::vector<std::size_t>& lengths, double years = 1) {
    // A wrong number of rows ends this helper but not the test that called it, so the other
    // comparisons still run.
    ASSERT_EQ(periods.size(), lengths.size());
    for (const std::string& heading : days.headings()) {
        if (table.of_days_only.contains(heading)) continue;
        const std::vector<double> daily = days.column(heading);
        const std::vector<double> shown = periods.column(heading);
        std::size_t end = 0;
        for (std::size_t row = 0; row < shown.size(); ++row) {
            // `end` is one past the row's last day. With lengths of 13 and 31 the second row ends
            // at 44: a total takes days 13 to 43, counted from 0, and a store takes day 43 alone.
            end += lengths[row];
            const bool store = table.stores.contains(heading);
            const std::size_t counted = store ? 1 : lengths[row];
            const double divisor = store || table.means.contains(heading) ? static_cast<double>(counted) : years;
            double expected = 0;
            double tolerance = table.rounding;
            for (const double value : std::span(daily).subspan(end - counted, counted)) {
                expected += value / divisor;
                // A value with three digits is off by at most half a unit of the third, 0.5 % for
                // 1.00, and 0.006 allows slightly more. Ten days of 2.00 with fixed decimals give
                // 0.0005 + 10 * (0.012 + 0.0005) = 0.1255 for a total.
                tolerance += (0.006 * std::abs(value) + table.rounding) / divisor;
            }
            EXPECT_NEAR(shown[row], expected, tolerance) << heading << ", row " << row;
        }
    }
}

TEST(ResultFiles, DaysAddUpToMonthsYearsAndTheAverageInEveryColumn) {
    const RunResult monthly = busy_basin(0).run();
    const RunResult daily = busy_basin(1).run();
    const RunResult yearly = busy_basin(2).run();
    for (const Table* table :
         {&hru_table, &subbasin_table, &reach_table, &sediment_table, &reservoir_table, &impoundment_table}) {
        const auto rows = [&](const RunResult& run) { return table->of_run(run).of(table->object); };
        const ResultTable days = rows(daily);
        ASSERT_EQ(days.size(), 166 + 160);
        // July keeps 13 days, from the 19th, and June keeps 8. The first six lengths add up to 166
        // and the last six, with 29 days in February, to 160.
        expect_rolled_up(*table, days, rows(monthly), {13, 31, 30, 31, 30, 31, 31, 29, 31, 30, 31, 8});
        expect_rolled_up(*table, days, rows(monthly).years(), {166, 160});
        expect_rolled_up(*table, days, rows(yearly).years(), {166, 160});
        if (table != &reservoir_table) expect_rolled_up(*table, days, rows(yearly).averages(), {326}, years_run);
    }
}

TEST(ResultFiles, RowsOfYearsAreTheSameWhetherMonthsArePrintedOrNot) {
    const RunResult monthly = busy_basin(0).run();
    const RunResult yearly = busy_basin(2).run();
    for (const Table* table :
         {&hru_table, &subbasin_table, &reach_table, &sediment_table, &reservoir_table, &impoundment_table}) {
        const std::vector<ResultTable::Row> with_months = table->of_run(monthly).years().rows();
        const std::vector<ResultTable::Row> alone = table->of_run(yearly).years().rows();
        // The counts must agree before rows are paired by index, and an empty table would let the
        // loop pass without comparing anything.
        ASSERT_EQ(with_months.size(), alone.size());
        ASSERT_FALSE(alone.empty());
        for (std::size_t row = 0; row < alone.size(); ++row) EXPECT_EQ(with_months[row].text, alone[row].text);
    }
}

TEST(ResultFiles, MonthlyMeansOfWholeYearsAddUpToTheYearlyMean) {
    // Over whole years each month is averaged over as many years as the yearly figure, so the
    // twelve means add up to it.
    const std::vector<std::string> report = ExampleBasin().set("file.cio", "NBYR", 4).run().lines("output.std");
    const auto heading = std::ranges::find_if(
        report, [](const std::string& line) { return line.find("AVE MONTHLY BASIN VALUES") != std::string::npos; });
    ASSERT_NE(heading, report.end());
    double rain = 0;
    for (int month = 1; month <= 12; ++month) {
        // January stands four lines below the heading. The month fills the first five characters
        // and the rain the next nine.
        const std::string& line = *(heading + 3 + month);
        EXPECT_EQ(std::stoi(line.substr(0, 5)), month);
        rain += std::stod(line.substr(5, 9));
    }
    const auto precipitation = std::ranges::find_if(
        report, [](const std::string& line) { return line.find("PRECIP = ") != std::string::npos; });
    ASSERT_NE(precipitation, report.end());
    // Half a unit of the last digit for a yearly figure with one decimal and for twelve monthly
    // figures with two: 0.05 + 0.06 = 0.11.
    EXPECT_NEAR(rain, std::stod(precipitation->substr(precipitation->find('=') + 1)), 0.05 + 12 * 0.005);
}

TEST(ResultFiles, HrusAddUpToTheirSubbasinAndThatToItsReach) {
    const RunResult run = busy_basin(2).set("*_corn.mgt", "DDRAIN", 900).set("*_corn.hru", "DEP_IMP", 1500).run();
    // The rows are yearly, so `in` takes a year here; with daily rows it takes the day of the
    // year.
    const ResultTable subbasin = run.subbasins().of(1).in(2004);
    const ResultTable hrus = run.hrus().in(2004);
    const double km2 = subbasin.total("AREA");
    const auto over_subbasin = [&](const std::string& heading) {
        double mean = 0;
        // Weighted by area, since the columns are depths or amounts per hectare. Four HRUs of
        // equal area with 8, 4, 0 and 0 mm give 3 mm.
        for (const int hru : {1, 2, 3, 4}) mean += hrus.of(hru).total(heading) * hrus.of(hru).total("AREA") / km2;
        return mean;
    };
    const std::map<std::string, std::string> other_name{
        {"SWmm", "SW_END"}, {"LAT Q(mm)", "LATQ"}, {"LATNO3kg/h", "NLATQ"}, {"GWNO3kg/ha", "NO3GW"}};
    for (const std::string& heading : subbasin.headings()) {
        if (heading == "AREAkm2" || heading == "SURQmm" || subbasin_table.of_days_only.contains(heading)) continue;
        const double of_hrus = over_subbasin(other_name.contains(heading) ? other_name.at(heading) : heading);
        // Two columns of zeros would agree without showing anything.
        EXPECT_GT(of_hrus, 0) << heading;
        EXPECT_NEAR(subbasin.total(heading), of_hrus, 0.002 + 1e-3 * of_hrus) << heading;
    }
    // TLOSS is already taken off the subbasin's column but not off SURQ_CNT, so the loop above
    // cannot compare them one to one.
    EXPECT_NEAR(subbasin.total("SURQ"), over_subbasin("SURQ_CNT") - over_subbasin("TLOSS"), 0.01);

    const ResultTable reach = run.reaches().of(1).in(2004);
    const auto expect_load = [&](const char* heading, std::initializer_list<const char*> sources, double factor = 1) {
        double per_hectare = 0;
        for (const char* source : sources) per_hectare += over_subbasin(source);
        // A reach shows loads of the whole area, and 100 * km2 turns them into amounts per
        // hectare. This holds only for a reach that subbasin 1 alone feeds.
        EXPECT_NEAR(reach.total(heading) / (100 * km2 * factor), per_hectare, 0.002 + 1e-3 * per_hectare) << heading;
    };
    // 1 mm on a hectare is 10 m3, and the run has 160 days in 2004. From 1 km2, 100 mm are 100000
    // m3, or 0.00723 m3/s over that time; 0.00723 / (100 * 7.23e-7) gives the 100 back.
    expect_load("FLOW_IN", {"WYLD"}, 10 / (160 * 86400.0));
    expect_load("SED_IN", {"SYLD"});
    expect_load("ORGN_IN", {"ORGN"});
    expect_load("ORGP_IN", {"ORGP", "SEDP"});
    expect_load("NO3_IN", {"NSURQ", "NLATQ", "NO3GW"});
    expect_load("MINP_IN", {"SOLP", "P_GW"});
}

TEST(ResultFiles, HarvestOfAnHruThatIsNotPrintedShowsInNoOtherRow) {
    ExampleBasin basin;
    basin.set("file.cio", "NBYR", 1).set("file.cio", "IPRINT", 1).set("file.cio", "IPDHRU", {4, 5});
    const ResultTable hrus = basin.run().hrus();
    // One row a day for either HRU named in IPDHRU, and none for the others.
    EXPECT_EQ(hrus.size(), 2 * 365);
    EXPECT_EQ(hrus.of(4).max("YLD"), 0);                        // the wood comes after two fields
    EXPECT_GT(hrus.of(5).in(289).total("YLD"), 5);              // corn, on 16 October
    // Yields are not negative, so the sum equals the largest only if a single row has one: 8 and 1
    // would give 9 against 8.
    EXPECT_EQ(hrus.of(5).total("YLD"), hrus.of(5).max("YLD"));  // and on no other day
}

TEST(ResultFiles, AreTheSameInEveryRunAndNoSwitchChangesAResult) {
    for (const int iprint : {0, 1, 2, 3}) {
        // Days 330 to 365 and then 1 to 10: 46 days that still cross from one year into the next.
        ExampleBasin basin = busy_basin(iprint).set("file.cio", "IDAF", 330).set("file.cio", "IDAL", 10);
        // Run before the switches are set on the same basin, as the reference without them.
        const RunResult plain = basin.run();
        for (const char* name : {"IPRP", "IPHR", "ISTO", "ISOL", "IA_B", "IHUMUS", "ITEMP", "ISNOW", "IMGT"})
            basin.set("file.cio", name, 1);
        const RunResult first = basin.run();
        const RunResult second = basin.run();
        for (const auto& entry : std::filesystem::directory_iterator(first.path())) {
            const std::string file = entry.path().filename();
            // EXPECT_EQ would print both files in full if they differed.
            EXPECT_TRUE(first.text(file) == second.text(file)) << file << ", IPRINT " << iprint;
        }
        for (const char* file : {"output.std", "output.hru", "output.rch"})
            EXPECT_TRUE(first.text(file) == plain.text(file)) << file << ", IPRINT " << iprint;
    }
}

}  // namespace
}  // namespace morvandel::test
